/*
 * Checks what missions ask for and what they pay as level and income grow. Goals are compared row
 * by row. Rewards are random, so a helper rolls 300 times from a fixed seed and gathers an amount
 * for each reward type; the tests then compare that map or look for types that must be absent.
 */
#include "game/progression/missions/mission_rules.h"

#include <gtest/gtest.h>

#include <map>

namespace game {
namespace {

using Reward = MissionRewardType;
using Rewards = std::map<Reward, double>;

// Income is the same at each level, so differences between cases come from the level alone.
MissionEconomy At(int level) {
    return {
        .missionLevel = level, .logicalLevel = level, .cashPerSecond = 2, .torchesPerMinute = 7};
}

// Every reward that a few hundred rolls give, with its amount.
Rewards RewardsOf(MissionType type, const MissionEconomy& economy) {
    engine::Random random(1);
    Rewards seen;
    for (int roll = 0; roll < 300; ++roll) {
        const MissionReward reward = RandomReward(type, economy, random);
        // A later roll overwrites an earlier one of the same type, so an amount that varied
        // between rolls would show only its last value.
        seen[reward.type] = reward.amount;
    }
    return seen;
}

TEST(MissionGoals, GrowWithTheCountiesUpToACap) {
    using enum MissionType;
    const struct {
        MissionType type;
        int level;
        double goal;
    } cases[] = {
        {SpendTorches, 4, 1070},
        {EarnTorches, 6, 1077},
        {EarnTorches, 600, 1700},
        {PVE, 5, 1},
        {PVP, 6, 2},
        {PVP, 60, 5},
        {Cash, 9, 2 * 12 * 60},
        {Safe, 60, 10},
        {BuyBuilding, 9, 1},
        {TotalBuildingLevel, 4, 84},
        {TotalBuildingLevel, 14, 336},
        {TotalBuildingLevel, 15, 420},
    };
    for (const auto& [type, level, goal] : cases) {
        // Each row carries the goal 420, but only TotalBuildingLevel shows it: level 4 asks for a
        // fifth, 84, level 14 for four fifths, 336, and level 15 for all of it. The Cash goal is
        // twelve minutes of the income that At sets, 2 per second.
        const MissionData mission{.missionType = type, .missionGoal = 420};
        EXPECT_EQ(GenerateMissionGoal(mission, At(level)), goal)
            << "type " << static_cast<int>(type) << " at level " << level;
    }
}

TEST(MissionRewards, FollowTheEconomyAndTheLevel) {
    // Cash is half an hour of income, 2 * 1800, times 3. Torches are half an hour at 7 per minute,
    // 210.
    EXPECT_EQ(RewardsOf(MissionType::PVP, At(20)), (Rewards{{Reward::Cash, 2 * 1800 * 3},
                                                            {Reward::Torches, 210},
                                                            {Reward::BronzeSafe, 1},
                                                            {Reward::SilverSafe, 1},
                                                            {Reward::Diamonds, 25}}));
    // A reward that never came up reads as 0 here, so its absence fails the comparison too.
    EXPECT_EQ(RewardsOf(MissionType::PVP, At(7))[Reward::Diamonds], 12);
    // With no income given, cash is still paid, at 100.
    EXPECT_EQ(RewardsOf(MissionType::PVP, {.missionLevel = 7, .logicalLevel = 7})[Reward::Cash],
              100);
}

TEST(MissionRewards, NeverPayInWhatTheMissionIsAbout) {
    EXPECT_FALSE(RewardsOf(MissionType::Safe, At(7)).contains(Reward::BronzeSafe));
    EXPECT_FALSE(RewardsOf(MissionType::EarnTorches, At(7)).contains(Reward::Torches));
    EXPECT_FALSE(RewardsOf(MissionType::BuyBuilding, At(7)).contains(Reward::Cash));
}

TEST(MissionRewards, TheFirstCityOfACountyPaysNoCash) {
    EXPECT_FALSE(RewardsOf(MissionType::PVP, At(6)).contains(Reward::Cash));
}

TEST(MissionRewards, SafesImproveAtFixedLevels) {
    EXPECT_EQ(GetBetterSafeType(17), Reward::BronzeSafe);
    // The better safe turns silver at 18, while the worse one is still bronze at 32 and turns gold
    // only at 63.
    EXPECT_EQ(GetBetterSafeType(18), Reward::SilverSafe);
    EXPECT_EQ(GetBetterSafeType(48), Reward::GoldSafe);
    EXPECT_EQ(GetWorseSafeType(32), Reward::BronzeSafe);
    EXPECT_EQ(GetWorseSafeType(62), Reward::SilverSafe);
    EXPECT_EQ(GetWorseSafeType(63), Reward::GoldSafe);
}

}  // namespace
}  // namespace game
