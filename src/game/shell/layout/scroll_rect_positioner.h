#pragma once

#include "game/prelude.h"

namespace game {

// Scrolls the list of PvE levels to the one that is next. The list climbs from the bottom, or runs
// from the left when it is horizontal.
class ScrollRectPositioner : public Component {
public:
    using Component::Component;

    void Snap(int pveSublevel) const;
};

}  // namespace game
