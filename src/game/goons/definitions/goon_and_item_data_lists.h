#pragma once

#include <vector>

#include "engine/data/data_node.h"
#include "game/goons/definitions/goon_data.h"
#include "game/goons/definitions/item_data.h"

namespace game {

// The catalogue of every goon and item, as in assets/data/goons/.
struct GoonAndItemDataLists {
    // Throws an Error that names the entry at fault.
    static GoonAndItemDataLists Read(const engine::DataNode& goons, const engine::DataNode& items);

    std::vector<GoonData> goonDatas;
    std::vector<ItemData> itemDatas;
};

}  // namespace game
