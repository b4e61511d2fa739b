/*
 * Reads a set of consumables from data, adds sets together and values them in torches. Amounts,
 * field names and values are three arrays that share the order of ConsumableType, so a position
 * found in one is used in the others.
 */
#include "game/shop/consumables/consumables_package.h"

#include <algorithm>
#include <numeric>

#include "engine/data/data_node.h"

namespace game {
namespace {

// Both by ConsumableType.
constexpr std::array<std::string_view, CONSUMABLE_TYPE_COUNT> FIELDS = {
    "fightCharges", "bailOutCharges", "resumeBuildingCharges", "cash2Hours",    "cash4Hours",
    "cash8Hours",   "torches2Hours",  "torches4Hours",         "torches8Hours", "pveTakeback",
    "goonabolic",
};
// A new consumable needs its entry at the same position here and in FIELDS.
constexpr std::array<int, CONSUMABLE_TYPE_COUNT> TORCH_VALUES = {100, 11,  11,  50,   140, 280,
                                                                 75,  140, 280, 3500, 3500};

}  // namespace

ConsumablesPackage ConsumablesPackage::Read(const engine::DataNode& node) {
    ConsumablesPackage package;
    for (const std::string& key : node.Keys()) {
        const auto field = std::ranges::find(FIELDS, key);
        // This has to come before the count is stored: for an unknown key, field is the end of the
        // list, and its index lies past the last count.
        node[key].Require(field != FIELDS.end(), "is not a consumable");
        package.counts[field - FIELDS.begin()] = node[key].Int();
    }
    node.Require(package.TorchValue() > 0, "must hold something");
    return package;
}

ConsumablesPackage& ConsumablesPackage::operator+=(const ConsumablesPackage& other) {
    std::ranges::transform(counts, other.counts, counts.begin(), std::plus());
    return *this;
}

int ConsumablesPackage::TorchValue() const {
    // One fight charge and two 4-hour cash packs are worth 100 + 2 * 140 = 380.
    return std::inner_product(counts.begin(), counts.end(), TORCH_VALUES.begin(), 0);
}

}  // namespace game
