#pragma once

#include <vector>

#include "game/goons/definitions/goon_data.h"
#include "game/goons/definitions/item_data.h"

namespace services {
class Snapshot;
}

// The catalogue, and the way from it into the player's collection.
namespace game::AddressablesManager {

const std::vector<GoonData>& LoadedGoonData();
const std::vector<ItemData>& LoadedItemData();

// Restore the saved game's "goons" and "items", goons first so that items find their wearers.
// Entries that the catalogue doesn't know are skipped.
void LoadAndInstantiateGoons(const services::Snapshot& goons);
void LoadAndInstantiateItems(const services::Snapshot& items);

// Gives the player a prize: a new goon or item (true), or a duplicate card of one already owned.
bool GrantGoon(const GoonData& data);
bool GrantItem(const ItemData& data);

// Ends every goon and item. Each load begins with this.
void ResetValues();

}  // namespace game::AddressablesManager
