/*
 * Shows the two-week login calendar and pays one reward per day. Init waits for the calendar,
 * fills the rows and reports a claim that is still fresh. Claim pays the due reward, then moves
 * the day count and the timestamp, from which WaitLeft and the button's countdown follow. When a
 * week is finished it reads the calendar again before redrawing the days.
 */
#include "game/progression/login_rewards/login_rewards.h"

#include "game/cloud/load/load_manager.h"
#include "game/core/clock/time_manager.h"
#include "game/core/content/content_helper.h"
#include "game/core/particles/particle_system_manager.h"
#include "game/core/scene/reference_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/text/strings.h"
#include "game/goons/lists/row_pool.h"
#include "game/goons/model/addressables_manager.h"
#include "game/progression/login_rewards/login_reward_rules.h"
#include "game/progression/login_rewards/reward_day_button.h"
#include "game/shop/safes/safe_script.h"

namespace game {
namespace {

using LoginRewardRules::DAYS_IN_A_WEEK;

std::int64_t WaitLeft() {
    const TimeManager& clock = *TimeManager::instance;
    return LoginRewardRules::WaitLeft(clock.LoginRewardsTimestamp(), clock.CurrentTimestamp());
}

}  // namespace

void LoginRewards::OnCreated() {
    claimButton.OnClick(this, [this] { Claim(); });
    LoadManager::WhenLoaded(this, [this] { Init(); });
}

Task<> LoginRewards::Init() {
    co_await WaitUntil([] { return LoadManager::instance->loadedLoginRewards; });
    LoadDays();
    // A claim less than a day old counts for this session too, so listeners hear of it at the
    // start.
    if (WaitLeft() > 0) {
        SetClaimed();
    }
}

Task<> LoginRewards::Claim() {
    if (WaitLeft() > 0) {
        co_return;
    }
    LoadManager& load = *LoadManager::instance;
    TimeManager& clock = *TimeManager::instance;
    // Kept from before the count moves, for the reward and the analytics.
    const int day = clock.LoginDay();
    const LoginReward* reward = LoginRewardRules::TodaysReward(load.loginRewards, day);
    if (!reward) {
        Log::Warning("Claim() - Waiting for loginRewards to load... Day {} has no reward.", day);
        co_return;
    }

    SetClaimed();
    // The award goes its own way, as the claim does not wait for it: an error there is logged, and
    // the day moves on and the next week's calendar is read all the same, so that neither the day
    // nor the old week is paid again.
    RunGuarded([this, reward] { GiveAward(*reward); });
    AnalyticsManager::SendGoogleAnalytics("dailyLoginRewardClaimed", {{"dayOfLoginReward", day}});
    clock.SetLoginDay(day + 1);
    // Starts the 24-hour wait. It must come before the co_await below, so that a second click
    // during the reload is turned away by the check at the top.
    clock.SetLoginRewardsTimestamp(clock.CurrentTimestamp());
    UpdateClaimButton();

    // The claim of day 6 makes the count 7, and 7 % 7 is 0: a new week begins.
    if (clock.LoginDay() % DAYS_IN_A_WEEK == 0) {
        load.loadedLoginRewards = false;
        co_await load.LoadLoginRewards(false);
    }
    LoadDays();
}

void LoginRewards::GiveAward(const LoginReward& reward) const {
    if (reward.rewardType == RewardType::Diamonds) {
        Content{ContentType::Diamonds, reward.amount}.GiveReward();
        return;
    }
    if (reward.rewardType == RewardType::Safe) {
        const auto tier = static_cast<SafeTier>(SafeScript::SafeNameToInt(reward.id));
        Content{ContentHelper::SafeTierToContentType(tier), reward.amount}.GiveReward();
        return;
    }
    // Not null here: TodaysReward lets a goon or item through only when the catalogue has it.
    const Data& prize = *LoginRewardRules::CollectibleOf(reward);
    if (reward.rewardType == RewardType::Goon) {
        AddressablesManager::GrantGoon(static_cast<const GoonData&>(prize));
    } else {
        AddressablesManager::GrantItem(static_cast<const ItemData&>(prize));
    }
    ParticleSystemManager::instance->InstantiateParticles(ReferenceManager::instance->GoonsButton(),
                                                          prize.icon, Self(), 1);
}

void LoginRewards::SetClaimed() {
    claimed = true;
    OnDailyLoginClaimed.Raise(false);
    OnDailyLoginClaimedInt.Raise(1);
}

void LoginRewards::LoadDays() {
    // A hidden calendar is left as it is, since OnEnabled calls this again when it is shown.
    if (!IsActiveInHierarchy() || !LoadManager::IsGameLoaded()) {
        return;
    }
    const int loginDay = TimeManager::instance->LoginDay();
    // After 9 claims this is 1: the titles number weeks 2 and 3, and their cells start at days 7
    // and 14.
    const int firstWeek = loginDay / DAYS_IN_A_WEEK;
    std::span<const LoginReward> rest = LoadManager::instance->loginRewards;
    for (int week = 0; week < std::ssize(weeks); ++week) {
        // A calendar of 10 rewards gives 7 and then 3; an empty one gives empty rows.
        const auto rewards = rest.first(std::min<std::size_t>(DAYS_IN_A_WEEK, rest.size()));
        rest = rest.subspan(rewards.size());

        weeks[week].Set("title", fmt::format("{} {}", Strings::Week(), firstWeek + week + 1));
        int day = (firstWeek + week) * DAYS_IN_A_WEEK;
        FillRows(allDays[week], "RewardDay", weeks[week], rewards,
                 [&](RewardDayButton& cell, const LoginReward& reward) {
                     cell.SetUpRewardDay(reward, day++, loginDay);
                 });
    }
    UpdateClaimButton();
}

void LoginRewards::UpdateClaimButton() const {
    // Read once, so that the button's state and its text agree.
    const std::int64_t wait = WaitLeft();
    claimButton.SetInteractable(wait == 0);
    claimButton.SetText(wait == 0 ? Strings::Claim()
                                  : Strings::ClaimIn() + " " +
                                        TimeManager::ConvertLongTimestampToHHMMSSString(wait));
}

REGISTER_COMPONENT(LoginRewards);

}  // namespace game
