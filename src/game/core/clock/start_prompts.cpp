/*
 * Runs after a load and prompts only players who have finished the feature tutorials. A login
 * reward that is due comes first, opened through the same buttons a player would press, and the
 * rating request is considered after it.
 */
#include "engine/platform/preferences.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/reference_manager.h"
#include "game/progression/login_rewards/login_reward_rules.h"
#include "game/shell/account/account_popups.h"

namespace game {
namespace {

constexpr int LOADS_BETWEEN_RATING_REQUESTS = 5;

void AskForRatingWhenDue() {
    const int loads = Preferences::GetInt("gameOpenedCounter") + 1;
    // With four loads counted, the fifth is due and sets the counter back to 0. Once "ratedUs" is
    // no longer 0, nothing is due and the counter just keeps growing.
    const bool due = Preferences::GetInt("ratedUs") == 0 && loads >= LOADS_BETWEEN_RATING_REQUESTS;
    Preferences::SetInt("gameOpenedCounter", due ? 0 : loads);
    if (due) {
        CreatePanel::RateUs();
    }
}

}  // namespace

// What greets a returning player, once nothing is left to teach them.
void TimeManager::CheckTimestamps() const {
    if (!PlayerProfileManager::instance->AllFeatureTutorialsFinished()) {
        return;
    }
    if (LoginRewardRules::WaitLeft(LoginRewardsTimestamp(), StartTimestamp()) == 0) {
        // The profile button is clicked before the daily login button; keep this order.
        ReferenceManager::instance->PlayerProfileButton().Click();
        ReferenceManager::instance->DailyLoginButton().Click();
    }
    AskForRatingWhenDue();
}

}  // namespace game
