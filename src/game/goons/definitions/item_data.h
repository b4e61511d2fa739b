#pragma once

#include "engine/base/handle.h"
#include "game/goons/definitions/data.h"

namespace game {

class ItemScript;

// The definition of an item.
struct ItemData : Data {
    // Null when the catalogue has none.
    static const ItemData* FindById(int itemId);

    // A fresh item at level 1 that nobody owns. Register it, or Release it when it has served.
    engine::Handle<ItemScript> InstantiateSingleItem() const;

    CombatStats GetCombatStatsForLevel(int level) const;

    ItemType type = ItemType::Head;
};

}  // namespace game
