/*
 * Reads the computer's teams from the ladder file and works out what beating them pays. NPCs is
 * the source for the rest: Team turns its fighters into the defender records that players' teams
 * use, StadiumTeam fills up such a team, and BaseTorchReward adds up their worth. Levels and
 * sublevels count from 0, and NPCs brings both into range, so callers may pass a level beyond the
 * last.
 */
#include "game/fights/pve/pve_ladder.h"

#include "engine/base/fresh_start.h"
#include "engine/data/data_node.h"
#include "game/core/art/sprite_manager.h"
#include "game/fights/director/fight_settings.h"
#include "game/goons/definitions/goon_data.h"
#include "game/goons/definitions/item_data.h"
#include "game/prelude.h"

namespace game::PveLadder {
namespace {

constexpr int LAST_LEVEL_WITHOUT_STADIUM_DISCOUNT = 2;
constexpr float SHARE_OF_TORCH_VALUE = 0.2f;
// In the order of ITEM_TYPES, as one index is used for both; a change to either has to be made in
// both.
constexpr std::string_view GEAR_KEYS[] = {"head", "chest", "legs", "weapon"};

// A goon and each of its items are [id, level].
NPCGoon ReadNpc(const DataNode& node) {
    const std::vector<DataNode> goon = node["goon"].Items(2);
    NPCGoon npc{.goon = GoonData::FindById(goon[0].Int()), .goonLevel = goon[1].Int(), .items = {}};
    // Checked here because AsDefender and BaseTorchReward use the goon without testing for null.
    goon[0].Require(npc.goon, "no such goon");

    for (int slot = 0; slot < NUMBER_OF_ITEM_TYPES; ++slot) {
        // A slot that the file leaves out keeps its default, no item at level 1.
        if (node.Has(GEAR_KEYS[slot])) {
            const std::vector<DataNode> gear = node[GEAR_KEYS[slot]].Items(2);
            const ItemData* item = ItemData::FindById(gear[0].Int());
            gear[0].Require(item && item->type == ITEM_TYPES[slot], "no such item for this slot");
            npc.items[slot] = {item, gear[1].Int()};
        }
    }
    return npc;
}

DefenderGoonFirebasePart AsDefender(const NPCGoon& npc) {
    const auto id = [&](ItemType type) {
        const ItemData* item = npc.Worn(type).item;
        // An id of 0 stands for no item.
        return item ? item->id : 0;
    };
    return {.goonId = npc.goon->id,
            .weaponItemId = id(ItemType::Weapon),
            .headItemId = id(ItemType::Head),
            .chestItemId = id(ItemType::Chest),
            .legItemId = id(ItemType::Legs)};
}

}  // namespace

std::vector<NPCGoon> NPCs(int level, int sublevel) {
    static const FreshlyRead<std::vector<DataNode>> levels(
        [] { return DataNode::Load("data/fights/pve_ladder.json").Items(LEVELS); });

    // Level 120 is read as 99 and a negative one as 0.
    const std::vector<DataNode> teams =
        levels.Get()[std::clamp(level, 0, LEVELS - 1)].Items(SUBLEVELS);
    const DataNode& team = teams[std::clamp(sublevel, 0, SUBLEVELS - 1)];
    std::vector<NPCGoon> npcs = team.List(ReadNpc);
    team.Require(!npcs.empty() && npcs.size() <= DefenseTeam::SLOTS, "needs one to five goons");
    return npcs;
}

DefenseTeam Team(int level, int sublevel) {
    DefenseTeam team;
    std::ranges::transform(NPCs(level, sublevel), std::back_inserter(team.defenseTeam), AsDefender);
    // NPCs gives at least one and at most SLOTS fighters, so this only ever adds empty slots at
    // the end.
    team.defenseTeam.resize(DefenseTeam::SLOTS);
    return team;
}

// Levels 0 to 2 keep their own teams, and later ones get those of the level below: 3 gives 2, and
// 50 gives 49. The cap comes before the step down, so 99 and everything above it give 98.
int StadiumLevel(int pveLevel) {
    const int level = std::min(pveLevel, LEVELS - 1);
    return pveLevel > LAST_LEVEL_WITHOUT_STADIUM_DISCOUNT ? level - 1 : level;
}

DefenseTeam StadiumTeam(int stadiumLevel, int sublevel) {
    DefenseTeam team = Team(stadiumLevel, sublevel);
    for (int slot = 0; slot < std::ssize(team.defenseTeam); ++slot) {
        if (team.defenseTeam[slot].goonId == 0) {
            // The slot's index serves as the goon's id: a team of two gets goons 2, 3 and 4 in its
            // last three slots. Slot 0 needs no filling, since there is at least one NPC and they
            // come first.
            team.defenseTeam[slot].goonId = slot;
        }
    }
    return team;
}

// Counted from 0, so the safes lie on the first, fifth and tenth steps, whatever the level.
std::optional<PveSafe> Safe(int sublevel) {
    const SpriteManager& art = SpriteManager::Get();
    switch (sublevel) {
        case 0:
            return PveSafe{SafeTier::GreaterConsumable, art.consumableSafe,
                           art.greaterConsumableSafe, art.consumableSafeWithRibbon};
        case 4:
            return PveSafe{SafeTier::Silver, art.bronzeSafe, art.silverSafe,
                           art.silverSafeWithRibbon};
        case 9:
            return PveSafe{SafeTier::Gold, art.silverSafe, art.goldSafe, art.goldSafeWithRibbon};
        default:
            return std::nullopt;
    }
}

// Only the goons count, not their levels or gear. Torch values that add up to 1000 pay 200 with a
// multiplier of 1.
double BaseTorchReward(int level, int sublevel) {
    double torchValue = 0;
    for (const NPCGoon& npc : NPCs(level, sublevel)) {
        torchValue += npc.goon->TorchValue();
    }
    return torchValue * SHARE_OF_TORCH_VALUE * FightSettings::Get().torchesMultiplier;
}

}  // namespace game::PveLadder
