/*
 * Sells one offer of the club shop for contribution points. A click checks the points and asks for
 * confirmation, and Buy checks again before it takes the price. Content for the buyer alone is
 * given directly, while an offer for everyone goes out as club mail, with the points returned if
 * that is refused. The success message for a gift waits until the mail is accepted.
 */
#include "game/clubs/shop/club_shop_content_view.h"

#include "engine/base/scope_exit.h"
#include "game/cloud/gateway/club_saves.h"
#include "game/core/content/content_helper.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/core/wallet/refund.h"
#include "game/shell/popups/create_panel.h"

namespace game {
namespace {

void ShowFailure(std::string reason) {
    CreatePanel::CustomInfoPopup("PURCHASE FAILED", std::move(reason));
}

// "2 GOLD SAFES FOR 60 CONTRIBUTION POINTS".
std::string Deal(const ClubShopOffer& offer) {
    const auto [type, amount] = offer.content;
    return fmt::format("{} {} FOR {} CONTRIBUTION POINTS", amount,
                       ContentHelper::GetContentTypeString(type, amount), offer.price);
}

// Yields whether the club has it. The points of one that is refused come back also when the shop
// has gone meanwhile.
Task<bool> SendGift(ClubShopOffer offer) {
    const auto& profile = *PlayerProfileManager::instance;
    const MailLoad mail{.title = "A CLUBMATE BOUGHT YOU SOMETHING",
                        .message = "A GIFT FROM " + profile.Username(),
                        .infoTitle = "IS THIS WHAT FRIENDS ARE FOR?",
                        .info = "A CLUBMATE BOUGHT YOU THIS THROUGH THE CLUB SHOP",
                        .contents = {offer.content}};
    // The price is copied into the handler and the wallet is passed in, so the refund needs
    // nothing from the shop's view.
    return GiveBackIfRefused(
        RealtimeSaveManager::SaveClubShopMail(profile.ClubId(), mail),
        [price = offer.price](MoneyManager& wallet) {
            wallet.AddContributionPoints(price);
            ShowFailure("THE GIFT COULD NOT BE SENT. YOU GOT YOUR POINTS BACK.");
        });
}

}  // namespace

void ClubShopContentView::OnCreated() {
    Self<Button>().OnClick(this, [this] { OnClick(); });
}

void ClubShopContentView::SetOffer(const ClubShopOffer& shown) {
    offer = shown;
    // Draws picture and amount together, so it has to come before the lines that replace the
    // picture and blank the amount for offers that hide it.
    cell->SetContent(offer.content);
    if (!offer.showAmount) {
        const auto bare =
            ContentHelper::GetContentTypeAndBackgroundSprites(offer.content.contentType);
        Find<Image>("contentTypeImage").SetSprite(bare.sprite);
        Find<Text>("amountText").Set("");
    }
    priceText.Set(std::to_string(offer.price));
    Self().Set("forEveryone", offer.forEveryone);
}

Task<> ClubShopContentView::OnClick() {
    // Checked before the question, so that a player with too few points is not asked to confirm.
    if (!CheckPoints()) {
        co_return;
    }
    std::string question = "ARE YOU SURE YOU WANT TO BUY\n" + Deal(offer);
    if (offer.forEveryone) {
        question += "\n\nEVERY CLUB MEMBER, INCLUDING YOU, GETS THIS!";
    }
    const PopUp popup = co_await CreatePanel::CustomInfoPopupWithReturn("ARE YOU SURE", question);
    popup->confirmButton.SetText("BUY");
    popup->confirmButton.OnClick(this, [this] { Buy(); });
}

// The points or the membership may have gone while the question was open.
void ClubShopContentView::Buy() {
    if (!PlayerProfileManager::instance->IsInClub()) {
        ShowFailure("YOU ARE NO LONGER IN A CLUB");
        return;
    }
    if (!CheckPoints()) {
        return;
    }
    // Handed over however the news of the spent points fares.
    const ScopeExit handOver([this] {
        // The buyer is given nothing directly here, since the mail reaches every member, the buyer
        // included.
        if (offer.forEveryone) {
            ConfirmGift(SendGift(offer));
        } else {
            offer.content.GiveReward();
        }
    });
    // The guard above runs when Buy is left, so the price is taken first and the content follows
    // even if this call throws. It is set up after both checks, so a purchase that they stop hands
    // over nothing.
    MoneyManager::instance->AddContributionPoints(-offer.price);
}

Task<> ClubShopContentView::ConfirmGift(Task<bool> sent) {
    // A refusal needs no message here, because the refund handler in SendGift has already shown
    // one.
    if (co_await sent) {
        CreatePanel::CustomInfoPopup("PURCHASE SUCCESSFUL", "YOU BOUGHT " + Deal(offer));
    }
}

bool ClubShopContentView::CheckPoints() const {
    // Exactly the price is enough: 60 points buy an offer of 60, while 59 open the pop-up for
    // buying points.
    const bool enough = MoneyManager::instance->ContributionPoints() >= offer.price;
    if (!enough) {
        CreatePanel::OnlyInfoPopup(InfoPopupType::BuyClubContributionPoints);
    }
    return enough;
}

REGISTER_COMPONENT(ClubShopContentView);

}  // namespace game
