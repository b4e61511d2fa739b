#include "game/fights/pve/pve_ladder.h"

#include <gtest/gtest.h>

#include <set>

#include "game/fights/battle/battle.h"
#include "game/goons/definitions/goon_data.h"
#include "game/goons/definitions/item_data.h"

namespace game {
namespace {

float PowerOf(const NPCGoon& npc) {
    float power = npc.goon->PowerOf(npc.goon->GetCombatStatsForLevel(npc.goonLevel, 0));
    for (const auto& [item, level] : npc.items) {
        power += item ? item->PowerOf(item->GetCombatStatsForLevel(level)) : 0;
    }
    return power;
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
    fighters[0].values.critical = 0;
    for (const NPCGoon& npc : PveLadder::NPCs(0, sublevel)) {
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
    std::vector<float> power(PveLadder::LEVELS / STRETCH);
    for (int level = 0; level < PveLadder::LEVELS; ++level) {
        for (int sublevel = 0; sublevel < PveLadder::SUBLEVELS; ++sublevel) {
            std::set<const GoonData*> goons;
            for (const NPCGoon& npc : PveLadder::NPCs(level, sublevel)) {
                EXPECT_TRUE(goons.insert(npc.goon).second) << level << "/" << sublevel;
                power[level / STRETCH] += PowerOf(npc);
            }
        }
    }
    EXPECT_TRUE(std::ranges::is_sorted(power));
    EXPECT_EQ(PveLadder::Team(250, 3).defenseTeam, PveLadder::Team(99, 3).defenseTeam);
}

TEST(PveLadder, AnyOneNewGoonWinsTheTutorialsFightsWithoutLuck) {
    for (int goonId = 1; goonId <= 12; ++goonId) {
        for (const int sublevel : {3, 4, 5}) {
            EXPECT_EQ(FightAlone(*GoonData::FindById(goonId), sublevel), FightResult::Victory)
                << "goon " << goonId << " at sublevel " << sublevel;
        }
    }
}

TEST(PveLadder, TheStadiumIsALevelBehindAndFillsItsEmptySlots) {
    for (const auto& [level, stadium] : {std::pair{0, 0}, {2, 2}, {3, 2}, {99, 98}, {150, 98}}) {
        EXPECT_EQ(PveLadder::StadiumLevel(level), stadium);
    }
    const std::vector<int> ids = GoonIds(PveLadder::Team(2, 0));
    EXPECT_EQ(ids, (std::vector{ids[0], ids[1], ids[2], 0, 0}));
    EXPECT_EQ(GoonIds(PveLadder::StadiumTeam(2, 0)), (std::vector{ids[0], ids[1], ids[2], 3, 4}));
}

}  // namespace
}  // namespace game
