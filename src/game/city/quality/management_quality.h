#pragma once

#include <array>
#include <string_view>

#include "game/prelude.h"

namespace game {

// How well the crew is put to use, as of now.
struct ManagementQuality {
    static ManagementQuality Assess();

    int FactorsMet() const;
    std::string_view GetQualityLevel() const;
    Color GetQualityColor() const;

    // For each factor, the way to what is amiss, or nothing when it is met: buildings have workers,
    // spare items are worn, cities have managers, and the defense team, which is always met.
    std::array<Action, 4> takeMeThere;
};

}  // namespace game
