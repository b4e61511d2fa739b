/*
 * Checks the wait between two daily login rewards and the choice of a day's reward, then runs that
 * choice over the seeded calendar to show that its days can be paid.
 */
#include "game/progression/login_rewards/login_reward_rules.h"

#include <gtest/gtest.h>

#include "engine/data/data_node.h"

namespace game {
namespace {

using namespace LoginRewardRules;

TEST(LoginRewardRules, TheWaitEndsExactlyADayAfterTheClaim) {
    constexpr std::int64_t CLAIM = 1'700'000'000'000;
    // 86,340,000 ms is a minute short of a day, so 60,000 are left. A claim time of 0 leaves no
    // wait.
    EXPECT_EQ(WaitLeft(CLAIM, CLAIM + 86'340'000), 60'000);
    EXPECT_EQ(WaitLeft(CLAIM, CLAIM + 86'400'000), 0);
    EXPECT_EQ(WaitLeft(0, CLAIM), 0);
}

TEST(LoginRewardRules, ADayThatCannotBePaidHasNoReward) {
    using enum RewardType;
    const std::vector<LoginReward> calendar = {
        {Goon, "7", 0},    {Goon, "7x", 1},         {Item, "9999", 1},
        {Diamonds, "", 0}, {RewardType{9}, "7", 1},
    };
    // An amount of 0 does not rule out a goon, though it does rule out diamonds on day 3.
    EXPECT_EQ(TodaysReward(calendar, 14), &calendar[0]);
    for (const int loginDay : {1, 2, 3, 4, 5, -1}) {
        EXPECT_EQ(TodaysReward(calendar, loginDay), nullptr) << loginDay;
    }
}

TEST(LoginRewardRules, EverySeededDayOfThreeYearsCanBePaid) {
    const auto days = engine::DataNode::Load("seed/login_rewards.json")["LoginRewards"];
    for (int day = 0; day < 3 * 365; ++day) {
        const engine::DataNode node = days[std::to_string(day)];
        const auto type = static_cast<RewardType>(node["rewardType"].Int());
        // The seed file writes a safe's id as text and other ids as numbers; LoginReward takes
        // text for both.
        const std::string id =
            type == RewardType::Safe ? node["id"].Text() : std::to_string(node["id"].Int());
        // Each day is put alone into a calendar and asked for as day 0, so a failure points at the
        // entry itself.
        const LoginReward reward[] = {{type, id, node["amount"].Int()}};
        EXPECT_NE(TodaysReward(reward, 0), nullptr) << day;
    }
}

}  // namespace
}  // namespace game
