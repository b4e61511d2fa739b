/*
 * Finds item definitions, makes items from them, and works out an item's stats from its level and
 * rarity alone, as items have no essence factor.
 */
#include "game/goons/definitions/item_data.h"

#include <algorithm>

#include "game/goons/model/addressables_manager.h"
#include "game/goons/model/item_script.h"
#include "game/prelude.h"

namespace game {

const ItemData* ItemData::FindById(int itemId) {
    const std::vector<ItemData>& all = AddressablesManager::LoadedItemData();
    const auto found = std::ranges::find(all, itemId, &ItemData::id);
    return found == all.end() ? nullptr : &*found;
}

Handle<ItemScript> ItemData::InstantiateSingleItem() const {
    return GoonItem::Create<ItemScript>(*this);
}

CombatStats ItemData::GetCombatStatsForLevel(int level) const {
    // Unlike a goon's, an item's rarity scales only its growth.
    const auto grown = [&](float base, float perLevel) {
        // A base of 100 with 10 per level, at rarity 3 and level 10, gives 1.44 * 100 + 100 = 244.
        // Scaling the base as well would give 288.
        return RarityMultiplier() * (perLevel * level) + base;
    };
    // The cap applies to base and growth together, so the critical stops at 20.
    return {
        .damage = ToInt(grown(baseStats.damage, perLevelBonus.damage)),
        .armor = ToInt(grown(baseStats.armor, perLevelBonus.armor)),
        .critical = std::min(grown(baseStats.critical, perLevelBonus.critical), CRITICAL_CAP),
        .health = ToInt(grown(baseStats.health, perLevelBonus.health)),
    };
}

}  // namespace game
