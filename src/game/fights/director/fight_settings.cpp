/*
 * Fills the fight settings from one JSON file: Read takes the factors, the duration and both
 * sides' colors, and Get hands out what a single function-local static holds.
 */
#include "game/fights/director/fight_settings.h"

#include "engine/base/fresh_start.h"
#include "engine/data/data_node.h"

namespace game {
namespace {

FightSettings::SideColors ReadColors(const engine::DataNode& side) {
    // The values follow the order in which SideColors declares its fields, so a reordering there
    // must be repeated here.
    return {side["outline"].AsColor(), side["floor"].AsColor(), side["health"].AsColor(),
            side["healthMissing"].AsColor()};
}

FightSettings Read() {
    const auto data = engine::DataNode::Load("data/fights/battle.json");
    return {
        .xpMultiplier = data["xpMultiplier"].Double(),
        .torchesMultiplier = data["torchesMultiplier"].Double(),
        .healthBarAnimationDuration = data["healthBarAnimationDuration"].Float(),
        .attackers = ReadColors(data["attackers"]),
        .defenders = ReadColors(data["defenders"]),
    };
}

}  // namespace

const FightSettings& FightSettings::Get() {
    static const engine::FreshlyRead<FightSettings> settings(Read);
    return settings.Get();
}

}  // namespace game
