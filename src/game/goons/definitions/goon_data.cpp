/*
 * Finds goon definitions, makes goons from them, and works out what level, essence and type give.
 * Stats grow in a straight line with the level, and rarity and essence then multiply the whole,
 * base included.
 */
#include "game/goons/definitions/goon_data.h"

#include <algorithm>
#include <cmath>

#include "game/goons/model/addressables_manager.h"
#include "game/goons/model/goon_script.h"
#include "game/prelude.h"

namespace game {
namespace {

// By goon type, then legal, semi-legal and illegal.
constexpr float BUSINESS_MULTIPLIERS[3][3] = {
    {2.0f, 1.5f, 1.25f},
    {1.4f, 2.0f, 1.4f},
    {1.25f, 1.5f, 2.0f},
};

}  // namespace

const GoonData* GoonData::FindById(int goonId) {
    const std::vector<GoonData>& all = AddressablesManager::LoadedGoonData();
    const auto found = std::ranges::find(all, goonId, &GoonData::id);
    return found == all.end() ? nullptr : &*found;
}

Handle<GoonScript> GoonData::InstantiateSingleGoon() const {
    return GoonItem::Create<GoonScript>(*this);
}

CombatStats GoonData::GetCombatStatsForLevel(int level, int essenceLevel) const {
    // Essence compounds: level 0 gives 1, level 1 gives 1.2 and level 2 gives 1.44.
    const float rank = std::pow(RANK_MULTIPLIER, static_cast<float>(essenceLevel));
    const auto grown = [&](float base, float perLevel) {
        // Level 1 already includes one step of growth. A base of 100 with 10 per level gives 110
        // there, at rarity 1 and without essence.
        return rank * (RarityMultiplier() * (perLevel * level + base));
    };
    // Only the critical is capped, and after the multipliers, so it stops at 20 while the others
    // keep growing.
    return {
        .damage = ToInt(grown(baseStats.damage, perLevelBonus.damage)),
        .armor = ToInt(grown(baseStats.armor, perLevelBonus.armor)),
        .critical = std::min(grown(baseStats.critical, perLevelBonus.critical), CRITICAL_CAP),
        .health = ToInt(grown(baseStats.health, perLevelBonus.health)),
    };
}

// The row is the goon's type and the column the business's, so the order of both enums matters. A
// Brawler reads row 2: 1.25 for a legal business and 2.0 for an illegal one.
float GoonData::GetBusinessMultiplier(BusinessType businessType) const {
    return BUSINESS_MULTIPLIERS[static_cast<int>(type)][static_cast<int>(businessType)];
}

std::string GoonData::ObjectName() const {
    return fmt::format("{}_{}_{}_{}", GOON_RARITY_NAMES[baseRarity],
                       GOON_TYPE_NAMES[static_cast<int>(type)], name, id);
}

}  // namespace game
