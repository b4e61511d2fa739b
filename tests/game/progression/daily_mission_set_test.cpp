/*
 * Checks how a daily or weekly set of missions is drawn for a player, stored as JSON, restored and
 * paid out. The helpers supply the material: one repeats draws to learn which types a slot can
 * offer, the others make a set and carry it through its stored form and back. Seeds are fixed and
 * the time is passed in, so the results repeat.
 */
#include "game/progression/daily_missions/daily_mission_set.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

namespace game {
namespace {

using enum DailyMissionType;

constexpr std::int64_t DRAWN = 1'000'000;
// 24 * 60 * 60 * 1000: the timestamps here are in milliseconds.
constexpr std::int64_t DAY = 86'400'000;
constexpr DailyMissionPlayer VETERAN{
    .missionLevel = 12, .hasAttackTeam = true, .openedChatInvite = true, .mechanicUnlocked = true};

std::set<DailyMissionType> Offered(bool isWeekly, int slot, const DailyMissionPlayer& player) {
    // Seeded once, outside the loop. Seeding it again for each draw would repeat the same set 50
    // times and hide the other types.
    engine::Random random(1);
    std::set<DailyMissionType> types;
    for (int draw = 0; draw < 50; ++draw) {
        types.insert(DailyMissionSet::Draw(isWeekly, player, 0, random).missions[slot].missionType);
    }
    return types;
}

DailyMissionSet AnySet(bool isWeekly) {
    engine::Random random(1);
    return DailyMissionSet::Draw(isWeekly, VETERAN, DRAWN, random);
}

nlohmann::json Stored(const DailyMissionSet& set) {
    auto stored = nlohmann::json::parse(set.ToJson());
    // Restore measures the deadline from this value, so it is set to the draw time whatever ToJson
    // wrote.
    stored["timestamp"] = set.timestamp;
    return stored;
}

std::optional<DailyMissionSet> Restore(const nlohmann::json& stored, std::int64_t now = DRAWN) {
    return DailyMissionSet::Restore(false, services::Snapshot("dailyMissions", stored), now);
}

TEST(DailyMissionSet, ANewcomerIsAskedForFirstStepsAndNothingThatIsLocked) {
    DailyMissionPlayer player{.missionLevel = 5};
    EXPECT_EQ(Offered(false, 0, player), std::set{MakeAnAttackTeam});
    EXPECT_EQ(Offered(false, 1, player), std::set{JoinOurDiscord});
    EXPECT_EQ(Offered(false, 4, player), std::set{FinishMissions});
    EXPECT_EQ(Offered(true, 1, player), std::set{SpendConsumables});

    // Finished steps make room for the next: with an attack team, JoinOurDiscord moves from slot 1
    // to slot 0, and once the invite is opened slot 1 asks for SpendConsumables, until a club is
    // wanted.
    player.hasAttackTeam = true;
    EXPECT_EQ(Offered(false, 0, player), std::set{JoinOurDiscord});
    player.openedChatInvite = true;
    EXPECT_EQ(Offered(false, 1, player), std::set{SpendConsumables});
    player.shouldJoinAClub = true;
    EXPECT_EQ(Offered(false, 1, player), std::set{JoinClub});
}

TEST(DailyMissionSet, AVeteranIsNotAskedForFirstStepsAgain) {
    EXPECT_EQ(Offered(false, 0, VETERAN), (std::set{CollectDailyLoginReward, WatchFreeSafeAds}));
    EXPECT_EQ(Offered(false, 1, VETERAN), (std::set{SpendConsumables, SellCards, MeldCards}));
}

TEST(DailyMissionSet, ComesBackAsItWasSavedUntilItsDeadline) {
    const DailyMissionSet drawn = AnySet(false);
    auto stored = Stored(drawn);
    stored["2"]["missionProgress"] = 1;
    stored["3"]["rewardClaimed"] = true;

    // The last millisecond before the deadline still counts; the deadline itself is too late.
    const auto restored = Restore(stored, DRAWN + DAY - 1);
    ASSERT_TRUE(restored);
    // The texts match although the stored copy was given progress and a claim, so ToJson must not
    // reflect either; those two are compared field by field below.
    EXPECT_EQ(restored->ToJson(), drawn.ToJson());
    EXPECT_EQ(restored->missions[2].missionProgress, 1);
    EXPECT_FALSE(restored->missions[2].rewardClaimed);
    EXPECT_TRUE(restored->missions[3].rewardClaimed);
    EXPECT_FALSE(Restore(stored, DRAWN + DAY));
    EXPECT_EQ(AnySet(true).Deadline(), DRAWN + 7 * DAY);
}

TEST(DailyMissionSet, ATypeThatLeftItsPoolBecomesTheOneBeforeOrEndsTheSet) {
    auto stored = Stored(AnySet(false));
    stored["2"] = {{"missionType", 43}, {"missionGoal", 99}};
    ASSERT_TRUE(Restore(stored));
    EXPECT_EQ(Restore(stored)->missions[2].missionType, LevelUpAnyItem);
    // The stored goal belonged to the type that was replaced, so it must not be carried over to
    // the new one.
    EXPECT_NE(Restore(stored)->missions[2].missionGoal, 99);

    stored["2"]["missionType"] = 44;
    EXPECT_FALSE(Restore(stored));
}

TEST(DailyMissionSet, ASetWithAnUnreadableValueIsDrawnAgain) {
    // 1e300 is a valid JSON number that fits no integer, and "lots" is no number. One such value
    // in one mission discards the whole set.
    for (const auto& [key, value] : {std::pair{"missionType", nlohmann::json(1e300)},
                                     std::pair{"missionProgress", nlohmann::json("lots")}}) {
        auto stored = Stored(AnySet(false));
        stored["1"][key] = value;
        EXPECT_FALSE(Restore(stored)) << key;
    }
    auto stored = Stored(AnySet(false));
    stored["timestamp"] = {{"x", 1}};
    EXPECT_FALSE(Restore(stored));
}

TEST(DailyMissionSet, TheBonusIsDueWhenAllAreFinishedAndPaidWhenAllAreClaimed) {
    DailyMissionSet set = AnySet(true);
    for (DailyMission& mission : set.missions) {
        mission.missionProgress = mission.missionGoal;
        EXPECT_EQ(mission.Diamonds(), mission.missionTier * 10);
    }
    // Finished missions give six claims, and the bonus is not among them. It becomes due only once
    // the missions are claimed, and is then the single claim left.
    EXPECT_EQ(set.ClaimsDue(), 6);
    EXPECT_FALSE(set.IsBonusClaimable());

    for (DailyMission& mission : set.missions) {
        mission.rewardClaimed = true;
    }
    EXPECT_EQ(set.ClaimsDue(), 1);
    EXPECT_TRUE(set.IsBonusClaimable());

    set.claimedFinalReward = true;
    EXPECT_EQ(set.ClaimsDue(), 0);
    EXPECT_FALSE(set.IsBonusClaimable());
}

}  // namespace
}  // namespace game
