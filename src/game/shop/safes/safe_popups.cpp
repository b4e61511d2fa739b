/*
 * Leads the player from a tap on a safe through buying to opening, one popup handing over to the
 * next. BuySafes goes through Choose to AreYouSureSafes, whose confirmation pays and leads on to
 * SendToInventorySafes; from there, or from OpenSafe, the safe itself is told to open. The amount
 * and `tenSafes` travel along the chain, because a purchase that completes a batch may be smaller
 * than the batch it lets the player open.
 */
#include "game/shop/safes/safe_popups.h"

#include "engine/base/scope_exit.h"
#include "game/core/art/color_manager.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/content/content_helper.h"
#include "game/core/parameters/global_parameters.h"
#include "game/core/text/strings.h"
#include "game/core/wallet/money_manager.h"
#include "game/shell/input/left_right_arrows.h"
#include "game/shell/popups/create_panel.h"
#include "game/shell/popups/shortage_popups.h"
#include "game/shop/safes/info_panel_script.h"
#include "game/shop/safes/safe_script.h"

namespace game::CreatePanel {
namespace {

constexpr int BATCH = SafeScript::BATCH;

// What the four popups share: the safe's name and picture, its chances, and the way out.
Task<PopUp> OpenFor(Handle<SafeScript> safe, std::string address, int amount) {
    const PopUp popup = co_await Open(address);
    const Object view = popup->Self();
    view.Set("title", ContentHelper::GetContentTypeString(safe->contentType, amount));
    view.Set("picture", safe->Sprite());
    view.Set("stageColor", ColorManager::FindColorOfContentType(safe->contentType));
    view.GetComponentInChildren<InfoPanelScript>()->SetSafe(safe);
    popup->CloseOnBack();
    co_return popup;
}

// A closed popup takes no more taps, so nothing is paid twice.
void CloseOnSecondButton(const PopUp& popup, Action effect) {
    popup->Self().Find<Button>("secondButton").OnClick(popup.Get(), [popup, effect] {
        AudioController::PlaySound(Sound::DefaultClick);
        popup->Close();
        effect();
    });
}

// An unknown price counts as too high. Pay relies on this: once the test has passed, it can read
// the price without checking that there is one.
bool CanAfford(const SafeScript& safe, int amount) {
    const std::optional<int> price = safe.PriceOf(amount);
    return price && MoneyManager::instance->Diamonds() >= *price;
}

void Choose(Handle<SafeScript> safe, int amount, bool tenSafes) {
    if (CanAfford(*safe, amount)) {
        AreYouSureSafes(safe, amount, tenSafes);
    } else {
        NoDiamonds();
    }
}

void Pay(Handle<SafeScript> safe, int amount, bool tenSafes) {
    // Tested again although Choose has done so, since the balance or the price may have changed
    // while the confirmation was open.
    if (!CanAfford(*safe, amount)) {
        NoDiamonds();
        return;
    }
    {
        // Handed over however the news of the spent diamonds fares.
        const ScopeExit handOver([safe, amount] { safe->AddSafes(amount); });
        // The block ends here so that the safes are added before the next popup offers to open
        // them. Should this call throw, they are still added, but the sound and the popup are left
        // out.
        MoneyManager::instance->AddDiamonds(-*safe->PriceOf(amount));
    }
    AudioController::PlaySound(Sound::BuyFromShop);
    SendToInventorySafes(safe, tenSafes);
}

// Keeps a button's price true, should the operators change it while the popup is open.
void ShowPrice(const PopUp& popup, std::string_view button, Handle<SafeScript> safe, int amount) {
    const auto show = [label = popup->Self().Find<Button>(button), safe, amount] {
        label.SetText(fmt::format("BUY {} FOR     <sprite=11>{}", amount, *safe->PriceOf(amount)));
    };
    show();
    GlobalParameters::OnChanged.Add(popup.Get(), show);
}

}  // namespace

Task<> BuySafes(Handle<SafeScript> safe, int numberOfSafesNeeded) {
    if (LoadingPanel()) {
        co_return;
    }
    const LoadGuard guard;
    if (!safe->PriceOf(1)) {
        co_await CustomInfoPopup(Strings::Oops(), Strings::PleaseTryAgainLater());
        co_return;
    }
    const PopUp popup = co_await OpenFor(safe, "UI_PU_BuySafes", 1);
    ShowPrice(popup, "confirmButton", safe, 1);
    ShowPrice(popup, "secondButton", safe, numberOfSafesNeeded);
    // With a batch of ten, an owner of 7 is shown 3 as missing; a whole batch is shown as 0,
    // because then nothing is being topped up.
    popup->Self().Set("missing", numberOfSafesNeeded == BATCH ? 0 : numberOfSafesNeeded);
    popup->CloseOnConfirm([safe] { Choose(safe, 1, false); });
    CloseOnSecondButton(popup, [=] { Choose(safe, numberOfSafesNeeded, true); });
}

Task<> AreYouSureSafes(Handle<SafeScript> safe, int amountOfSafes, bool tenSafes) {
    const PopUp popup = co_await OpenFor(safe, "UI_PU_AreYouSureSafes", amountOfSafes);
    ShowPrice(popup, "confirmButton", safe, amountOfSafes);
    popup->CloseOnConfirm([=] { Pay(safe, amountOfSafes, tenSafes); });
}

Task<> SendToInventorySafes(Handle<SafeScript> safe, bool tenSafes) {
    const PopUp popup = co_await OpenFor(safe, "UI_PU_SendToInventory", tenSafes ? BATCH : 1);
    popup->confirmButton.SetText(tenSafes ? Strings::Open10() : Strings::Open1());
    popup->CloseOnConfirm([=] { tenSafes ? safe->OpenTenSafes() : safe->OpenSingleSafe(); });
    popup->Self().Find<Button>("keepButton").OnClick(popup.Get(), [popup] { popup->Close(); });
}

Task<> OpenSafe(Handle<SafeScript> safe) {
    if (LoadingPanel()) {
        co_return;
    }
    const LoadGuard guard;
    // Read once, so that the title, the picker's limit and the second button agree with each
    // other. OpenSafes compares the chosen amount with the current number again.
    const int owned = safe->NumberOfSafes();
    const PopUp popup = co_await OpenFor(safe, "UI_PU_OpenSafe", owned);
    const Object view = popup->Self();
    view.Find<Text>("totalText").Set(fmt::format("TOTAL SAFES: {}", owned));

    const auto picker = view.GetComponentInChildren<LeftRightArrows>();
    picker->SetMaxAmount(owned);
    popup->CloseOnConfirm([safe, picker] { safe->OpenSafes(picker->SelectedAmount()); });

    const SpriteManager& art = SpriteManager::Get();
    view.Find("secondButton").Set("color", owned >= BATCH ? art.goldButton : art.blueButton);
    // The second button opens a batch if there are enough safes and otherwise offers the rest:
    // with a batch of ten, an owner of 7 is offered 3.
    CloseOnSecondButton(popup, [safe, owned] {
        if (owned >= BATCH) {
            safe->OpenTenSafes();
        } else {
            BuySafes(safe, BATCH - owned);
        }
    });
}

}  // namespace game::CreatePanel
