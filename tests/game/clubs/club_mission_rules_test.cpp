/*
 * Checks that a club's size sets the goal of a rolled mission, the rewards it may carry and the
 * rating it brings, with sizes on both sides of the steps at 15 and 30 members.
 */
#include "game/clubs/missions/club_mission_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

TEST(ClubMissionRules, GoalsRewardsAndRatingGrowWithTheClub) {
    using enum ClubMissionRewardType;
    struct Case {
        int members;
        std::set<ClubMissionRewardType> rewards;
        int rating;
    };
    engine::Random random(1);
    for (const Case& test : {Case{14, {DiamondsSmall, BronzeSafes, SilverSafes}, 30},
                             Case{15, {DiamondsMedium, SilverSafes, GoldSafes}, 60},
                             Case{29, {DiamondsMedium, SilverSafes, GoldSafes}, 60},
                             Case{30, {DiamondsLarge, GoldSafes, DiamondSafes}, 100}}) {
        std::set<ClubMissionRewardType> drawn;
        for (int draw = 0; draw < 100; ++draw) {
            const auto mission =
                ClubMissionRules::Roll(ClubMissionType::FightClub, test.members, random);
            // The goal grows with every member and not by steps: 700 for 14 members, 750 for 15.
            EXPECT_EQ(mission.missionGoal, 50 * test.members);
            drawn.insert(mission.missionRewardType);
        }
        // Equal sets mean that each of the three rewards came up within the hundred draws and that
        // no other did.
        EXPECT_EQ(drawn, test.rewards) << test.members;
        EXPECT_EQ(ClubMissionRules::RatingGain(test.members), test.rating);
    }
}

}  // namespace
}  // namespace game
