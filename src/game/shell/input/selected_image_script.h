#pragma once

#include "game/prelude.h"

namespace game {

// A highlight that glides to the chosen option in `lockDuration` seconds.
class SelectedImageScript : public Component {
public:
    using Component::Component;

    // `newTarget` is where its middle goes on the screen: `option.ScreenRect().Center()`.
    void SetTargetPosition(Vec2 newTarget, bool lerp);

private:
    void OnDisabled() override;

    std::optional<Vec2> targetPosition;
};

}  // namespace game
