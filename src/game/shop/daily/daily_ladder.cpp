/*
 * Keeps a row of daily rewards in which the first step is claimed freely and the later ones
 * through the advert button. Both routes meet in one method that pays the current step and then
 * moves on through a setter, which saves the step and raises the events. A repeating timer ends
 * the day and starts a new one. Nothing is drawn or timed until the save has been loaded.
 */
#include "game/shop/daily/daily_ladder.h"

#include "engine/base/scope_exit.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/clock/time_manager.h"
#include "game/core/text/strings.h"
#include "game/shop/adverts/generic_ads_script.h"

namespace game {

// The button for a ladder's later steps.
class DailyLadderAdButton : public GenericAdsScript {
public:
    using GenericAdsScript::GenericAdsScript;

private:
    Handle<DailyLadder> Ladder() const { return Self().GetComponentInParent<DailyLadder>(); }

    bool CheckConditionOfShowing() const override {
        return !Ladder()->ClaimedAllRewards() && CooldownHasPassed();
    }

    std::string WatchAnAdButtonText() const override { return Ladder()->WatchAnAdButtonText(); }

    void Reward() override {
        Ladder()->GiveReward();
        StartCooldown();
    }
};

REGISTER_COMPONENT(DailyLadderAdButton);

namespace {

constexpr std::int64_t DAY = TimeManager::MILLISECONDS_IN_A_DAY;

}  // namespace

void DailyLadder::OnCreated() {
    freeButton.OnClick(this, [this] { ClaimReward(); });

    // Any earlier, a tick would start a new day over the saved one.
    LoadManager::WhenLoaded(this, [this] {
        UpdateUI();
        UpdateTimerText();
        Repeat(1, 1, [this] { UpdateTimerText(); });
    });
}

void DailyLadder::LoadData(const services::Snapshot& saved) {
    rewardStep = std::max(0, saved.Child("rewardStep").Int());
    timestampOfFirstClaim = saved.Child("timestamp").Int64();
    if (TimeManager::instance->StartTimestamp() - timestampOfFirstClaim > DAY) {
        SetRewardStep(0);
    }
    // SetRewardStep passes this on only when the step changes, so a saved day that is still
    // running has to be announced here.
    SetTakenTheFreeReward(rewardStep > 0);
}

std::string DailyLadder::WatchAnAdButtonText() const {
    // With 5 rewards, step 1 reads 4/4 and step 4 reads 1/4: the free step is not counted as an
    // advert.
    return fmt::format("{} {}/{}", Strings::WatchAnAd(), RewardsLength() - rewardStep,
                       RewardsLength() - 1);
}

void DailyLadder::ClaimReward() {
    if (rewardStep != 0) {
        return;
    }
    // The day is dated before the reward is given: GiveReward ends in UpdateTimerText, which would
    // take an expired date for a finished day and set the step back to 0.
    StartDay();
    GiveReward();
    ScheduleReminder();
}

void DailyLadder::GiveReward() {
    if (ClaimedAllRewards()) {
        return;
    }
    // The ladder steps on however the news of the reward ends, so that an error there does not
    // pay the same step again.
    const ScopeExit stepped([this, next = rewardStep + 1] {
        SetRewardStep(next);
        UpdateUI();
        UpdateTimerText();
    });
    Pay(rewardStep);
    AudioController::PlaySound(Sound::BuyFromShop);
}

void DailyLadder::SetRewardStep(int step) {
    if (step == rewardStep) {
        return;
    }
    const bool wasUsedUp = ClaimedAllRewards();
    rewardStep = step;
    SaveStep(step);
    SetTakenTheFreeReward(step > 0);
    // Only crossing the end of the ladder raises this. With 5 rewards, going from 4 to 5 passes
    // false and going from 5 to 0 passes true.
    if (ClaimedAllRewards() != wasUsedUp) {
        OnClaimedAllRewards.Raise(wasUsedUp);
    }
    if (step > 1) {
        OnAdWatched.Raise(1);
    }
}

void DailyLadder::StartDay() {
    timestampOfFirstClaim = TimeManager::instance->CurrentTimestamp();
    SaveStartOfDay();
}

void DailyLadder::UpdateTimerText() {
    const std::int64_t left =
        timestampOfFirstClaim + DAY - TimeManager::instance->CurrentTimestamp();
    if (left < 0) {
        SetRewardStep(0);
        // A new date is needed even if nothing was claimed; otherwise this branch would run again
        // on the next tick.
        StartDay();
        UpdateUI();
    } else if (rewardStep != 0) {
        timerText.Set(TimeManager::ConvertLongTimestampToHHMMSSString(left));
    }
}

void DailyLadder::UpdateUI() {
    const bool usedUp = ClaimedAllRewards();
    const SpriteManager& art = SpriteManager::Get();
    Self().Set("step", rewardStep);
    timerParent.SetActive(rewardStep != 0);
    adButton.SetActive(rewardStep != 0 && !usedUp);
    // Once the ladder is used up, the free button returns only as a notice, since ClaimReward
    // ignores clicks at any step but 0.
    freeButton.SetActive(rewardStep == 0 || usedUp);
    freeButton.SetText(usedUp ? Strings::ComeBackTomorrowForMore() : Strings::Claim());
    freeButton.Set("color", usedUp ? art.blueButton : art.greenButton);
}

}  // namespace game
