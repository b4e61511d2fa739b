#pragma once

#include <optional>

#include "game/prelude.h"

namespace game {

struct TutorialSubstep;

// What a substep points at. It is looked up each time, because rows and popups come and go.
struct TutorialTarget {
    // None while it does not exist or is hidden.
    static std::optional<TutorialTarget> Of(const TutorialSubstep& substep);

    Object object;
    Rect screenRect;
    Action press;  // Empty while the target is disabled.
};

}  // namespace game
