/*
 * Builds the tuning of one building from its row of the economy table and rejects figures that the
 * price and output formulas cannot work with. A row does not hold its milestones itself but names
 * a list in a shared section, so several buildings can use the same one.
 */
#include "game/city/buildings/building_data.h"

#include <algorithm>

#include "engine/base/fresh_start.h"
#include "engine/data/data_node.h"
#include "game/city/buildings/curves.h"
#include "game/city/buildings/workplace.h"
#include "game/prelude.h"

namespace game {
namespace {

std::vector<LevelMultiplier> ReadMilestones(const DataNode& list) {
    const auto milestones = list.List([](const DataNode& item) {
        return LevelMultiplier{item["level"].Int(), item["multiplier"].Float()};
    });
    // Curves finds milestones by binary search over the levels, which needs them in ascending
    // order. Equal levels pass, and both then apply at once.
    list.Require(std::ranges::is_sorted(milestones, {}, &LevelMultiplier::level), "must ascend");
    return milestones;
}

}  // namespace

BuildingData BuildingData::Load(int workplaceId, BusinessType businessType) {
    static const FreshlyRead<DataNode> read(
        [] { return DataNode::Load("data/city/economy.json"); });
    const DataNode& economy = read.Get();
    const DataNode row = economy["buildings"][std::to_string(workplaceId)];
    const BuildingData data{
        .buildingId = workplaceId - Workplace::FIRST_BUILDING_ID,
        .businessType = businessType,
        .initialBuildingPrice = row["price"].Double(),
        .initialBuildingProductivity = row["productivity"].Double(),
        .growthRate = row["growthRate"].Double(),
        .cooldown = row["cooldown"].Float(),
        .levelMultipliersList = ReadMilestones(economy["milestones"][row["milestones"].Text()]),
    };
    row.Require(data.initialBuildingPrice > 0, "the price must be positive");
    // The price sum divides by the growth rate less 1, so a rate of exactly 1 would divide by
    // zero.
    row.Require(data.growthRate > 1, "the growth rate must be above 1");
    // Output is rounded: 0.5 a second over a cycle of 0.5 seconds is 0.25, which rounds to 0 and
    // is refused.
    row.Require(Curves::GetProductivity(data, 1) >= 1, "level 1 must earn something");
    return data;
}

}  // namespace game
