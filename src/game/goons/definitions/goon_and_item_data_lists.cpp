/*
 * Reads the catalogue of goons and items and checks it on the way, so that a bad entry stops the
 * load. Both readers set the rarity and type, let ReadCommon fill and check the shared part, and
 * then take the icon from the look.
 */
#include "game/goons/definitions/goon_and_item_data_lists.h"

#include <set>

#include "game/cloud/records/user.h"
#include "game/prelude.h"

namespace game {
namespace {

void ReadCommon(const DataNode& node, Data& data, std::set<int>& takenIds) {
    data.id = node["id"].Int();
    node["id"].Require(data.id > 0 && data.id != DefenderGoonFirebasePart::NO_ITEM,
                       "stands for an empty slot");
    // The insertion is also the test: it reports false for an id already in the set, so the later
    // of two equal entries is the one refused.
    node["id"].Require(takenIds.insert(data.id).second, "is already taken");
    data.name = node["name"].Text();
    data.look = Look(node["model"].Text());

    const DataNode base = node["base"];
    data.baseStats = {base["damage"].Int(), base["armor"].Int(), base["critical"].Float(),
                      base["health"].Int()};
    const DataNode growth = node["perLevel"];
    data.perLevelBonus = {growth["damage"].Float(), growth["armor"].Float(),
                          growth["critical"].Float(), growth["health"].Float()};
    // Needs the stats read above and the rarity that the caller set beforehand. With the rarity
    // still at its default of 0, a Legend would be valued at level 10 instead of 100.
    node.Require(data.TorchValue() > 0, "is worth nothing, and safes divide by its worth");
}

}  // namespace

GoonAndItemDataLists GoonAndItemDataLists::Read(const DataNode& goons, const DataNode& items) {
    std::set<int> goonIds;
    const auto readGoon = [&](const DataNode& node) {
        GoonData goon;
        goon.baseRarity = node["rarity"].OneOf<int>(GOON_RARITY_NAMES);
        goon.type = node["type"].OneOf<GoonType>(GOON_TYPE_NAMES);
        ReadCommon(node, goon, goonIds);
        goon.icon = goon.look.Portrait();
        return goon;
    };

    // Kept apart from the goons' ids, so a goon and an item may share a number.
    std::set<int> itemIds;
    const auto readItem = [&](const DataNode& node) {
        ItemData item;
        item.baseRarity = node["rarity"].OneOf<int>(ITEM_RARITY_NAMES);
        item.type = node["type"].OneOf<ItemType>(ITEM_TYPE_NAMES);
        ReadCommon(node, item, itemIds);
        item.icon = item.look.Icon();
        return item;
    };

    return {goons.List(readGoon), items.List(readItem)};
}

}  // namespace game
