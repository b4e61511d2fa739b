#pragma once

#include "game/goons/definitions/combat_stats.h"
#include "game/goons/definitions/kinds.h"

namespace game {

// What a goon brings to a fight, in the whole numbers that the player sees.
struct FightValues {
    // `stats` are those of the goon with its items.
    static FightValues Of(const CombatStats& stats, GoonType type, float multiplier = 1);

    // How defenders fight while the player is on the first levels of the ladder.
    FightValues AgainstBeginners() const;

    int damage = 0;
    int armor = 0;
    float critical = 0;  // A chance in percent.
    int health = 0;
    int attackTakeDamageDelay = 0;  // Milliseconds from a swing to its landing, at normal speed.
};

int BlowDamage(int damage, bool critical, int targetArmor, float bonus);

}  // namespace game
