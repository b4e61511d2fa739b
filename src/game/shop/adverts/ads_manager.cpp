/*
 * Runs the cycle of a rewarded advert: load, show, pay, load the next. ShowRewardedAd registers
 * the reward on an event and pauses the music, and the handlers given to the advert raise that
 * event when the reward is earned. Whether the advert closes or fails to open, EndShowing puts the
 * state back and starts the next load. adBeingShown keeps a second request out in between.
 */
#include "game/shop/adverts/ads_manager.h"

#include "game/core/audio/audio_controller.h"
#include "services/services.h"

namespace game {

REGISTER_COMPONENT(AdsManager);

Task<> AdsManager::Initialize() {
    co_await services::Adverts().Initialize();
    co_await LoadRewardedAd();
}

Task<> AdsManager::LoadRewardedAd() {
    // The old advert is dropped first, so a failed load leaves the member empty and the next
    // ShowRewardedAd asks for another.
    rewardedAd.reset();
    Log::Info("Loading the rewarded ad.");
    const auto loading =
        services::Adverts().LoadRewarded(services::Settings().Text("adverts.rewardedUnitId"));
    co_await loading.Settled();
    if (loading.Failed()) {
        Log::Error("Rewarded ad failed to load an ad with error : {}", loading.ErrorMessage());
        co_return;
    }
    rewardedAd = loading.Result();
}

void AdsManager::ShowRewardedAd(const Lifetime* owner, Action reward) {
    if (adBeingShown) {
        return;
    }
    if (!rewardedAd || !rewardedAd->CanShow()) {
        LoadRewardedAd();
        return;
    }
    Log::Info("Showing rewarded ad");
    // The flag, the reward and the pause must be in place before Show, since a failure to open can
    // call EndShowing from inside it. Set afterwards, the flag would stay true and block later
    // requests.
    adBeingShown = true;
    OnGiveRewardToUser.Add(owner, std::move(reward));
    AudioController::PauseMusic();

    // A failure to open replaces the member before Show returns.
    const auto showing = rewardedAd;
    showing->Show(this, Handlers());
}

services::AdvertHandlers AdsManager::Handlers() {
    return {
        .opened = [] { Log::Info("Rewarded ad full screen content opened."); },
        .impression = [] { Log::Info("Rewarded ad recorded an impression."); },
        .paid = [](double value,
                   const std::string& code) { Log::Info("Rewarded ad paid {} {}.", value, code); },
        .clicked = [] { Log::Info("Rewarded ad was clicked."); },
        .rewarded =
            [this](const services::AdvertReward& reward) {
                OnGiveRewardToUser.Raise();
                // Clearing straight after the raise means that a repeated callback finds no
                // listener and pays nothing more.
                OnGiveRewardToUser.Clear();
                Log::Info("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.type,
                          reward.amount);
            },
        .closed =
            [this] {
                Log::Info("Rewarded ad full screen content closed.");
                EndShowing();
            },
        .failedToOpen =
            [this](const std::string& error) {
                Log::Error("Rewarded ad failed to open full screen content with error : {}", error);
                EndShowing();
            },
    };
}

void AdsManager::StopShowing() {
    // adBeingShown is left as it is here; EndShowing resets it when the closed or failedToOpen
    // handler runs.
    if (adBeingShown) {
        Log::Info("Rewarded ad closed before its end.");
        services::Adverts().CloseShowing();
    }
}

void AdsManager::EndShowing() {
    adBeingShown = false;
    // Drops the reward of an advert that ended unpaid, which would otherwise be paid along with
    // the next one.
    OnGiveRewardToUser.Clear();
    AudioController::ResumeMusic();
    LoadRewardedAd();
}

}  // namespace game
