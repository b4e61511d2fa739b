/*
 * Checks the ladder of computer teams against the JSON file it is authored in and against the
 * fights it leads to. The file is read a second time here by level, sublevel and goon, so a
 * mistake in the ladder's own reader cannot hide itself. Power is measured on goons that are
 * really made and equipped, and the tutorial's teams are fought out in a Battle. The stadium's
 * teams come from the same ladder with their empty slots filled.
 */
#include "game/fights/pve/pve_ladder.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/data/data_node.h"
#include "game/fights/battle/battle.h"
#include "game/goons/definitions/goon_data.h"
#include "game/goons/definitions/item_data.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/model/item_script.h"

namespace game {
namespace {

using engine::DataNode;

// The power of the computer's goon as a fight shows it: made, equipped and levelled as the fight
// makes its opponents.
int PowerOf(const NPCGoon& npc) {
    const Handle<GoonScript> goon = npc.goon->InstantiateSingleGoon();
    // Notes all that is made for this one reading, the goon first and then its items, so that it
    // can be released once the power is known.
    std::vector<Handle<GoonItem>> made{goon.Get()};
    for (const NPCGoon::Gear& gear : npc.items) {
        if (gear.item) {
            const Handle<ItemScript> item = gear.item->InstantiateSingleItem();
            goon->EquipItem(item);
            item->SetLevelAndStats(gear.level);
            made.emplace_back(item.Get());
        }
    }
    goon->SetLevelAndStats(npc.goonLevel);
    const int power = goon->Power();
    for (const Handle<GoonItem>& one : made) {
        one->Release();
    }
    return power;
}

// As the file has it, read apart from the ladder's reader: the goons and their gear by id.
std::vector<DataNode> AuthoredTeam(int level, int sublevel) {
    // The file nests lists: levels, then sublevels, then the goons of a team.
    return DataNode::Load("data/fights/pve_ladder.json").Items()[level].Items()[sublevel].Items();
}

int IdIn(const DataNode& npc, std::string_view key) {
    // An entry is a pair that starts with the id. A missing one gives 0, which is also what an
    // empty slot holds in a team.
    return npc.Has(key) ? npc[key].Items(2)[0].Int() : 0;
}

std::vector<int> GoonIds(const DefenseTeam& team) {
    std::vector<int> ids;
    for (const DefenderGoonFirebasePart& slot : team.defenseTeam) {
        ids.push_back(slot.goonId);
    }
    return ids;
}

FightResult FightAlone(const GoonData& goon, int sublevel) {
    const auto values = [](const GoonData& data, int level) {
        return FightValues::Of(data.GetCombatStatsForLevel(level, 0), data.type);
    };
    std::vector<FighterScript> fighters{{.isAnAttacker = true, .values = values(goon, 1)}};
    // Together with AgainstBeginners, which clears the opponents' criticals, this takes luck out
    // of the blows.
    fighters[0].values.critical = 0;
    for (const NPCGoon& npc : PveLadder::NPCs(0, sublevel)) {
        // The list already holds the attacker, so its size less one numbers the opponents from 0.
        fighters.push_back({.teamIndex = static_cast<int>(fighters.size()) - 1,
                            .values = values(*npc.goon, npc.goonLevel).AgainstBeginners()});
    }
    Battle battle(fighters, 1);
    while (!battle.Result()) {
        battle.BeginRound(1);
        battle.EndRound();
    }
    return *battle.Result();
}

TEST(PveLadder, EveryTeamCanBeReadAndEveryFewLevelsAreHarder) {
    constexpr int STRETCH = 4;
    // Levels 0 to 3 add up in the first entry, 4 to 7 in the second, and so on. LEVELS has to be a
    // multiple of STRETCH, or the last levels would index past the end.
    std::vector<float> power(PveLadder::LEVELS / STRETCH);
    for (int level = 0; level < PveLadder::LEVELS; ++level) {
        for (int sublevel = 0; sublevel < PveLadder::SUBLEVELS; ++sublevel) {
            std::set<const GoonData*> goons;
            for (const NPCGoon& npc : PveLadder::NPCs(level, sublevel)) {
                // The insert fails when a team has the same goon twice.
                EXPECT_TRUE(goons.insert(npc.goon).second) << level << "/" << sublevel;
                power[level / STRETCH] += PowerOf(npc);
            }
        }
    }
    // Only the sums of four levels must not fall, so a single level may be easier than the one
    // before it.
    EXPECT_TRUE(std::ranges::is_sorted(power));
    // Levels beyond the last keep meeting the last level's teams.
    EXPECT_EQ(PveLadder::Team(250, 3).defenseTeam, PveLadder::Team(99, 3).defenseTeam);
}

TEST(PveLadder, AnyOneNewGoonWinsTheTutorialsFightsWithoutLuck) {
    for (int goonId = 1; goonId <= 12; ++goonId) {
        // These are sublevels of level 0, each fought by one goon at level 1 without gear.
        for (const int sublevel : {3, 4, 5}) {
            EXPECT_EQ(FightAlone(*GoonData::FindById(goonId), sublevel), FightResult::Victory)
                << "goon " << goonId << " at sublevel " << sublevel;
        }
    }
}

TEST(PveLadder, TeamsAreTheAuthoredGoonsWithTheirGearInItsSlots) {
    for (const auto& [level, sublevel] : {std::pair{2, 0}, {30, 0}, {60, 9}}) {
        const std::vector<DataNode> authored = AuthoredTeam(level, sublevel);
        const DefenseTeam team = PveLadder::Team(level, sublevel);
        ASSERT_EQ(team.defenseTeam.size(), 5u);
        for (std::size_t slot = 0; slot < team.defenseTeam.size(); ++slot) {
            SCOPED_TRACE(testing::Message() << level << "/" << sublevel << " slot " << slot);
            const DefenderGoonFirebasePart& defender = team.defenseTeam[slot];
            // The team always has five slots, and those beyond the authored goons must be left at
            // their defaults.
            if (slot >= authored.size()) {
                EXPECT_EQ(defender, DefenderGoonFirebasePart{});
                continue;
            }
            EXPECT_EQ(defender.goonId, IdIn(authored[slot], "goon"));
            EXPECT_EQ(defender.headItemId, IdIn(authored[slot], "head"));
            EXPECT_EQ(defender.chestItemId, IdIn(authored[slot], "chest"));
            EXPECT_EQ(defender.legItemId, IdIn(authored[slot], "legs"));
            EXPECT_EQ(defender.weaponItemId, IdIn(authored[slot], "weapon"));
        }
    }
    // If neither side had any gear, the comparisons above would hold as 0 against 0, so one weapon
    // is known to be there.
    EXPECT_NE(PveLadder::Team(30, 0).defenseTeam[0].weaponItemId, 0);
}

TEST(PveLadder, TheStadiumIsALevelBehindAndFillsItsEmptySlots) {
    // Level 3 gets 2 and level 99 gets 98, but 0 and 2 stay as they are. Level 150 is first held
    // to the last level, 99.
    for (const auto& [level, stadium] : {std::pair{0, 0}, {2, 2}, {3, 2}, {99, 98}, {150, 98}}) {
        EXPECT_EQ(PveLadder::StadiumLevel(level), stadium);
    }
    const std::vector<DataNode> authored = AuthoredTeam(2, 0);
    ASSERT_EQ(authored.size(), 3u);
    std::vector<int> ids;
    for (const DataNode& npc : authored) {
        ids.push_back(IdIn(npc, "goon"));
    }
    // The authored goons keep their places at the front, and goons 3 and 4 fill the two slots left
    // over.
    EXPECT_EQ(GoonIds(PveLadder::StadiumTeam(2, 0)), (std::vector{ids[0], ids[1], ids[2], 3, 4}));
}

}  // namespace
}  // namespace game
