#pragma once

#include "game/prelude.h"

namespace game {

// Something on the map that takes taps. The topmost one under the pointer gets them.
class IClickable : public Component {
public:
    using Component::Component;

    // Narrows the object's rectangle down to its real shape.
    virtual bool Covers(Vec2 /*screenPoint*/) const { return true; }

    virtual void ClickDown() {}
    // Only when the pointer is lifted where it went down, and so has not dragged the map.
    virtual void ClickUp() {}
};

}  // namespace game
