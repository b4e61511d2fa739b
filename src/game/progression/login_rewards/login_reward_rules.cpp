/*
 * Works out when the next daily reward is due and which one it is, without changing any state.
 */
#include "game/progression/login_rewards/login_reward_rules.h"

#include <algorithm>
#include <charconv>

#include "game/core/clock/time_manager.h"
#include "game/goons/definitions/goon_data.h"
#include "game/goons/definitions/item_data.h"

namespace game::LoginRewardRules {

std::int64_t WaitLeft(std::int64_t lastClaim, std::int64_t now) {
    // An hour after a claim 82,800,000 of the 86,400,000 ms are left; after a full day it stays at
    // 0.
    return std::max<std::int64_t>(0, lastClaim + TimeManager::MILLISECONDS_IN_A_DAY - now);
}

const Data* CollectibleOf(const LoginReward& reward) {
    int id = 0;
    const char* end = reward.id.data() + reward.id.size();
    // Parsing stops at the first non-digit, so "12a" ends early and names nothing.
    if (std::from_chars(reward.id.data(), end, id).ptr != end) {
        return nullptr;
    }
    if (reward.rewardType == RewardType::Goon) {
        return GoonData::FindById(id);
    }
    return reward.rewardType == RewardType::Item ? ItemData::FindById(id) : nullptr;
}

const LoginReward* TodaysReward(std::span<const LoginReward> calendar, int loginDay) {
    // The calendar begins with the current week, so after 9 claims index 2 is due.
    const int today = loginDay % DAYS_IN_A_WEEK;
    if (today < 0 || today >= std::ssize(calendar)) {
        return nullptr;
    }
    const LoginReward& reward = calendar[today];
    const bool counted =
        reward.rewardType == RewardType::Diamonds || reward.rewardType == RewardType::Safe;
    const bool payable = counted ? reward.amount > 0 : CollectibleOf(reward) != nullptr;
    return payable ? &reward : nullptr;
}

}  // namespace game::LoginRewardRules
