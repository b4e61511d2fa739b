#pragma once

#include <string>

#include "engine/figures/look.h"
#include "game/goons/definitions/combat_stats.h"
#include "game/goons/definitions/kinds.h"

namespace game {

// What one level adds to each stat.
struct StatGrowth {
    float damage = 0;
    float armor = 0;
    float critical = 0;
    float health = 0;
};

// What the definitions of goons and items share. They come from the catalogue, never change, and
// last as long as the process, so they are kept by plain pointer or reference.
struct Data {
    static constexpr float CRITICAL_CAP = 20;
    static constexpr float RARITY_MULTIPLIER = 1.2f;

    int MaxLevel() const;
    float RarityMultiplier() const;

    // Its worth at the last level of its rarity, which weights safe prizes and fight rewards.
    int TorchValue() const;

    // What these stats add to a team's strength.
    float PowerOf(const CombatStats& stats) const;

    int id = 0;  // Unique among its kind, and the key in the saved game.
    std::string name;
    int baseRarity = 0;  // 0 to 3.
    CombatStats baseStats;
    StatGrowth perLevelBonus;
    engine::Look look;
    std::string icon;  // A sprite, drawn from the look.
};

}  // namespace game
