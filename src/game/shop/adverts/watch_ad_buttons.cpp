/*
 * Fills in the hooks of GenericAdsScript for four buttons: what an advert pays, what the button
 * says and, for fight charges, when it can be pressed. The base class decides when these run; the
 * rewards themselves are mostly passed on to the managers that own the values.
 */
#include "game/shop/adverts/watch_ad_buttons.h"

#include "game/cloud/offline/offline_cash_generation_manager.h"
#include "game/core/clock/time_manager.h"
#include "game/core/text/strings.h"

namespace game {

REGISTER_COMPONENT(RandomEventPanelWatchAd);
REGISTER_COMPONENT(AdsAnotherPvpCharge);
REGISTER_COMPONENT(AdsCollectTorches);
REGISTER_COMPONENT(AdsOfflineCash);

namespace {

constexpr int CHARGES_THAT_NEED_NO_ADVERT = 5;
// The button promises this as "50% MORE", so the number and the text must change together.
constexpr float TORCH_MULTIPLIER = 1.5f;

}  // namespace

void RandomEventPanelWatchAd::Reward() {
    if (rewardAction) {
        // A copy, as the action may set the next one.
        std::invoke(Action(rewardAction));
    } else {
        Log::Warning("This should not happen");
    }
}

void AdsAnotherPvpCharge::OnCreated() {
    // The base version connects the tap to the advert; without this call the button would do
    // nothing.
    GenericAdsScript::OnCreated();
    // ButtonInteractable is read only at the end of a cycle, so a change in charges has to start a
    // new one.
    TimeManager::instance->onChargesChanged.Add(this, [this] { Refresh(); });
}

void AdsAnotherPvpCharge::Reward() {
    TimeManager::instance->SetAvailableFightCharges(TimeManager::instance->AvailableFightCharges() +
                                                    1);
}

bool AdsAnotherPvpCharge::ButtonInteractable() const {
    // With 4 charges the button can be pressed, with 5 it stays locked.
    return TimeManager::instance->AvailableFightCharges() < CHARGES_THAT_NEED_NO_ADVERT;
}

std::string AdsAnotherPvpCharge::WatchAnAdButtonText() const {
    return Strings::WatchAnAd() + "\nFOR 1 CHARGE!";
}

void AdsCollectTorches::Reward() {
    TimeManager::instance->CollectUncollectedTorches(Self(), TORCH_MULTIPLIER);
    OnGrantReward.Raise();
}

std::string AdsCollectTorches::WatchAnAdButtonText() const {
    return Strings::WatchAnAd() + "\nFOR 50% MORE!";
}

void AdsOfflineCash::Reward() {
    OfflineCashGenerationManager::WatchAnAdFor2X();
}

std::string AdsOfflineCash::WatchAnAdButtonText() const {
    return Strings::WatchAnAd() + "\n<size=70%>X<size=100%>2 " + Strings::Cash();
}

}  // namespace game
