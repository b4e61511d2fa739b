#pragma once

#include "engine/math/color.h"

namespace game {

// What a designer tunes about fights, from data/fights/battle.json.
struct FightSettings {
    struct SideColors {
        engine::Color outline;
        engine::Color floor;  // Of the plate that a fighter stands on.
        engine::Color health;
        engine::Color healthMissing;  // Also that of the damage numbers.
    };

    static const FightSettings& Get();

    const SideColors& Colors(bool attacking) const { return attacking ? attackers : defenders; }

    // Factors on the torch value of the beaten defenders.
    double xpMultiplier = 1;
    double torchesMultiplier = 1;

    float healthBarAnimationDuration = 0;  // Seconds.
    SideColors attackers;
    SideColors defenders;
};

}  // namespace game
