/*
 * Fills one cell of the login calendar with its day, picture, rarity and amount; it shows rewards
 * and pays none.
 */
#include "game/progression/login_rewards/reward_day_button.h"

#include "game/goons/definitions/data.h"
#include "game/progression/login_rewards/login_reward_rules.h"
#include "game/shop/safes/safe_manager.h"

namespace game {
namespace {

constexpr int JACKPOT_DIAMONDS = 100;

std::string IconOf(const LoginReward& reward) {
    if (reward.rewardType == RewardType::Diamonds) {
        // Only an amount of exactly 100 gets the first picture; 99 or 200 gets the second.
        return reward.amount == JACKPOT_DIAMONDS ? "piles/diamonds-5" : "piles/diamonds-2";
    }
    if (reward.rewardType == RewardType::Safe) {
        return SafeManager::instance->safes[SafeScript::SafeNameToInt(reward.id)]->Sprite();
    }
    const Data* collectible = LoginRewardRules::CollectibleOf(reward);
    // An id that the catalogue lacks still gets a picture, though TodaysReward won't pay it.
    return collectible ? collectible->icon : "icons/question";
}

}  // namespace

void RewardDayButton::SetUpRewardDay(const LoginReward& reward, int day, int today) const {
    const Data* collectible = LoginRewardRules::CollectibleOf(reward);
    Self().Set("day", day);
    Self().Set("today", today);
    Self().Set("rewardIcon", IconOf(reward));
    // Diamonds, safes and unknown ids have no rarity, so they pass -1.
    Self().Set("rarity", collectible ? collectible->baseRarity : -1);
    Self().Set("awardAmountText", fmt::format("<size=70%>X<size=100%>{}", reward.amount));
}

REGISTER_COMPONENT(RewardDayButton);

}  // namespace game
