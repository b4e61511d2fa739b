/*
 * Drives an advert button through one cycle. Enabling it calls Refresh, which locks the button and
 * starts GetReady; that waits for the condition, counts down a cooldown if there is one, and
 * unlocks the button after a short warm-up. A tap goes to the AdsManager, and a paid advert comes
 * back through GiveReward, which starts the cycle again.
 */
#include "game/shop/adverts/generic_ads_script.h"

#include "game/core/clock/time_manager.h"
#include "game/core/text/strings.h"
#include "game/shop/adverts/ads_manager.h"

namespace game {
namespace {

// Keeps a tap that was meant for whatever was here before from starting an advert.
constexpr float WARM_UP_SECONDS = 0.5f;

}  // namespace

void GenericAdsScript::OnCreated() {
    watchAdButton.OnClick(
        this, [this] { AdsManager::instance->ShowRewardedAd(this, [this] { GiveReward(); }); });
}

std::string GenericAdsScript::WatchAnAdButtonText() const {
    return Strings::WatchAnAd();
}

void GenericAdsScript::Refresh() {
    // Two runs of GetReady at once would both write to the same button.
    gettingReady.Cancel();
    watchAdButton.SetInteractable(false);
    watchAdButton.SetText(Strings::Loading());
    watchAdButton.Set("loading", 0);
    if (IsActiveInHierarchy()) {
        gettingReady = Run(GetReady());
    }
}

Task<> GenericAdsScript::GetReady() {
    // Whoever makes the popup fills it in first.
    co_await EndOfFrame();
    while (!CheckConditionOfShowing()) {
        // With no advert watched yet there is no cooldown to count down, so the button stays on
        // its loading text until the next Refresh.
        if (timestampOfLastWatchedAd == 0) {
            co_return;
        }
        watchAdButton.SetText("AD AVAILABLE IN: " +
                              TimeManager::ConvertLongTimestampToHHMMSSString(CooldownLeft()));
        co_await RealSeconds(1);
    }
    watchAdButton.SetText(WatchAnAdButtonText());
    co_await Tween(WARM_UP_SECONDS,
                   [this](float share) { watchAdButton.Set("loading", 1 - share); });
    watchAdButton.SetInteractable(ButtonInteractable());
}

void GenericAdsScript::GiveReward() {
    // The reward comes first, so that a cooldown it starts is already seen by the new cycle.
    Reward();
    Refresh();
}

void GenericAdsScript::StartCooldown() {
    timestampOfLastWatchedAd = TimeManager::instance->CurrentTimestamp();
}

bool GenericAdsScript::CooldownHasPassed() const {
    // Zero stands for no advert watched yet. Watched at 10000 with a cooldown of 60000, it has
    // 40000 left at 30000 and passes at 70001, not yet at 70000.
    return timestampOfLastWatchedAd == 0 || CooldownLeft() < 0;
}

std::int64_t GenericAdsScript::CooldownLeft() const {
    return timestampOfLastWatchedAd + multiClickCooldown -
           TimeManager::instance->CurrentTimestamp();
}

}  // namespace game
