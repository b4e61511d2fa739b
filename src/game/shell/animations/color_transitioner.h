#pragma once

#include "game/prelude.h"

namespace game {

// Fades the `tint` of a Sprite, or the `color` of any other item, also while it is hidden.
class ColorTransitioner : public Component {
public:
    using Component::Component;

    void SetTargetColor(Color color);

private:
    void OnDestroyed() override { fade.Cancel(); }

    Task<> fade;
};

}  // namespace game
