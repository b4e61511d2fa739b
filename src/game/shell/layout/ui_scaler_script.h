#pragma once

#include "game/prelude.h"

namespace game {

// Tells the scene when the screen has a new size; its first frame counts as one. The engine itself
// scales the canvas.
class UIScalerScript : public Component {
public:
    using Component::Component;

    Event<> onResolutionChanged;

private:
    void OnFrame() override;

    Vec2 storedSize;
};

}  // namespace game
