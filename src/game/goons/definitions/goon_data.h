#pragma once

#include "engine/base/handle.h"
#include "game/goons/definitions/data.h"

namespace game {

class GoonScript;
enum class BusinessType;

// The definition of a goon.
struct GoonData : Data {
    static constexpr float RANK_MULTIPLIER = 1.2f;

    // Null when the catalogue has none.
    static const GoonData* FindById(int goonId);

    // A fresh goon at level 1 that nobody owns. Register it, or Release it when it has served.
    engine::Handle<GoonScript> InstantiateSingleGoon() const;

    CombatStats GetCombatStatsForLevel(int level, int essenceLevel) const;

    // The factor on a business's takings that the goon's type alone gives.
    float GetBusinessMultiplier(BusinessType businessType) const;

    // "Legend_Brawler_Ace_7": how saved items and workplaces name their goon.
    std::string ObjectName() const;

    GoonType type = GoonType::Manager;
};

}  // namespace game
