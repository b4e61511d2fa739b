/*
 * Fills the view of one deal with its reward tiles, its info popup and its buy button. A press on
 * the button registers a listener for the product with the shop, and GiveReward runs from that
 * listener, marking the deal as bought before it pays.
 */
#include "game/shop/offers/special_offer_holder.h"

#include "engine/text/text_tools.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/content/content_holder.h"
#include "game/shell/popups/create_panel.h"
#include "game/shop/offers/special_offers_manager.h"
#include "game/shop/store/iap_button.h"
#include "game/shop/store/iap_shop.h"

namespace game {

REGISTER_COMPONENT(SpecialOfferHolder);

namespace {

void GiveReward(const Deal& deal) {
    // Deals that can be bought again have no key, so nothing is recorded for them and their button
    // stays usable.
    if (!deal.boughtKey.empty()) {
        SpecialOffersManager::instance->AddToPurchasedOffers(deal.boughtKey);
    }
    GiveEach(deal.rewards);
    Log::Info("Successfully purchased {}", deal.title);
    CreatePanel::SpecialOfferInfoPopup(deal.title, deal.GetSuccessfullyPurchasedBody());
}

}  // namespace

void SpecialOfferHolder::Init(const Deal& deal) {
    Self().Set("count", deal.rewards.size());
    for (const Content& reward : deal.rewards) {
        Self().Spawn("tile", tiles).RequireComponent<ContentHolder>()->SetContent(reward);
    }
    infoButton.OnClick(this, [deal] {
        AudioController::PlaySound(Sound::DefaultClick);
        CreatePanel::SpecialOfferInfoPopup(deal.title, deal.GetBody());
    });

    const bool bought = SpecialOffersManager::instance->IsPurchased(deal.boughtKey);
    Self().Set("bought", bought);
    // A deal without rewards cannot be bought either.
    buyButton.SetInteractable(!bought && !deal.rewards.empty());

    const auto price = buyButton.RequireComponent<IAPButton>();
    price->SetProductId(deal.productId);
    price->onBuying.Add(this, [deal] {
        // The listener holds its own copy of the deal, because the page may be rebuilt and this
        // holder released before the purchase comes through.
        IAPShop::instance->SetPurchasableProductListenerById(
            deal.productId, [deal] { GiveReward(deal); }, deal.recorded);
    });
}

Task<> CreatePanel::SpecialOfferInfoPopup(std::string title, std::string body) {
    const PopUp popup = co_await Open("UI_PU_I_SpecialOfferInfo");
    popup->Self().Set("heading", title);
    popup->buildingName.Set(Trimmed(body));
    popup->CloseOnBack();
    popup->CloseOnConfirm();
}

}  // namespace game
