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
    // The pointer was lifted where it went down, so it did not drag the map.
    virtual void Click() {}
};

}  // namespace game
