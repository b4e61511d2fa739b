#pragma once

#include "engine/math/numbers.h"

namespace game {

// Damage, armor and health count hundredths of what the player is shown; critical is a percentage.
struct CombatStats {
    int damage = 0;
    int armor = 0;
    float critical = 0;
    int health = 0;

    // A goon of a damaged level has stats at the top of the range, where a plain sum overflows.
    CombatStats operator+(const CombatStats& other) const {
        const auto sum = [](int one, int two) {
            return engine::ToInt(static_cast<double>(one) + two);
        };
        return {sum(damage, other.damage), sum(armor, other.armor), critical + other.critical,
                sum(health, other.health)};
    }
    bool operator==(const CombatStats&) const = default;
};

}  // namespace game
