/*
 * Decides, when the city tab is clicked, whether to show the player a special offer. The checks
 * run in a fixed order and the first that yields a deal wins; a check that is due marks and saves
 * its offer as shown before the pop-up opens. Nothing happens while an earlier pop-up is pending
 * or held, or before the tutorial is finished. The last entry of the purchase history has to stay
 * paired with the stored key.
 */
#include "game/shop/monetization/monetization_manager.h"

#include "game/cloud/gateway/shop_saves.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/shell/bottom_bar/bottom_ui_button_script.h"
#include "game/shell/popups/create_panel.h"
#include "game/shop/monetization/monetization_offers.h"
#include "game/shop/offers/special_offer_holder.h"

namespace game {

REGISTER_COMPONENT(MonetizationManager);

namespace {

constexpr float POPUP_DELAY_SECONDS = 3;
constexpr int LOSSES_FOR_COMFORT = 4;

std::int64_t Now() {
    return TimeManager::instance->CurrentTimestamp();
}

bool IsOverADayAgo(std::int64_t timestamp) {
    return timestamp + TimeManager::MILLISECONDS_IN_A_DAY < Now();
}

}  // namespace

void MonetizationManager::OnCreated() {
    LoadManager::WhenLoaded(this, [this] {
        BottomUIButtonScript::onCityTabClicked.Add(this, [this] { CheckUpdates(); });
    });
}

void MonetizationManager::LoadData(const services::Snapshot& saved,
                                   const services::Snapshot& history) {
    timeOfLastOfferShown = saved.Child("timeOfLastOfferShown").Int64();
    timeOfLastConsecutiveLossesOfferShown =
        saved.Child("timeOfLastConsecutiveLossesOfferShown").Int64();
    // The children are taken in order, so the last one becomes the latest purchase; one added
    // before this loop would lose that place.
    for (const services::Snapshot& record : history.Children()) {
        AddPurchaseData(record.Key(), FromJson<PurchaseData>(record.RawJson()));
    }
}

void MonetizationManager::AddPurchaseData(std::string key, PurchaseData purchaseData) {
    latestPurchaseKey = std::move(key);
    purchaseDataHistory.push_back(std::move(purchaseData));
}

bool MonetizationManager::HasDelivered(std::string_view orderId) const {
    return std::ranges::count(purchaseDataHistory, orderId, &PurchaseData::orderId) > 0;
}

void MonetizationManager::CheckUpdates() {
    // The task covers the delay and the opening, and the object covers the time once the pop-up is
    // there.
    const bool showingPopup = pending.IsRunning() || monetizationPopup;
    if (showingPopup || !PlayerProfileManager::instance->TutorialFinished()) {
        return;
    }
    // Stopping at the first hit leaves the later checks unmarked, so their offers stay due for the
    // next click.
    for (const auto check :
         {&MonetizationManager::CheckDoubleOffer, &MonetizationManager::CheckTimedOffer,
          &MonetizationManager::CheckLostFightsOffer}) {
        if (const std::optional<Deal> offer = std::invoke(check, this)) {
            pending = ShowPopup(*offer);
            return;
        }
    }
}

std::optional<Deal> MonetizationManager::CheckDoubleOffer() {
    if (purchaseDataHistory.empty()) {
        return std::nullopt;
    }
    PurchaseData& latest = purchaseDataHistory.back();
    // Only the latest purchase is looked at. It is passed over if it has no content, was already
    // offered doubled, or is no more than a minute old.
    if (latest.content.empty() || latest.shownDoubleOffer ||
        Now() - latest.timestamp <= TimeManager::MILLISECONDS_IN_A_MINUTE) {
        return std::nullopt;
    }
    latest.shownDoubleOffer = true;
    RealtimeSaveManager::UpdateDoubleOfferShown(latestPurchaseKey);
    return MonetizationOffers::CreateDoubleOffer(latest);
}

std::optional<Deal> MonetizationManager::CheckTimedOffer() {
    if (!IsOverADayAgo(timeOfLastOfferShown)) {
        return std::nullopt;
    }
    timeOfLastOfferShown = Now();
    RealtimeSaveManager::SaveLastOfferTime(timeOfLastOfferShown);
    return MonetizationOffers::CreateMonetizationOffer(purchaseDataHistory);
}

std::optional<Deal> MonetizationManager::CheckLostFightsOffer() {
    // The count is not reset when the offer shows, so only the day's wait keeps a continued run of
    // defeats from bringing it up again.
    if (consecutiveLosses < LOSSES_FOR_COMFORT ||
        !IsOverADayAgo(timeOfLastConsecutiveLossesOfferShown)) {
        return std::nullopt;
    }
    timeOfLastConsecutiveLossesOfferShown = Now();
    RealtimeSaveManager::SaveLastConsecutiveLossesOfferTime(timeOfLastConsecutiveLossesOfferShown);
    return MonetizationOffers::CreateLostFightsOffer();
}

// The deal is taken by value because the coroutine outlives the caller's local variable across the
// delay.
Task<> MonetizationManager::ShowPopup(Deal offer) {
    co_await RealSeconds(POPUP_DELAY_SECONDS);
    const PopUp popup = co_await CreatePanel::Open("MonetizationPopup");
    monetizationPopup = popup->Self();
    monetizationPopup.GetComponentInChildren<SpecialOfferHolder>()->Init(offer);
    popup->CloseOnBack();
    AudioController::PlaySound(Sound::GoodEvent);
}

void MonetizationManager::ClosePopup() {
    monetizationPopup.Release();
}

}  // namespace game
