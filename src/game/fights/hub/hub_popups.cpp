/*
 * Builds the popups reached from the hub and wires their buttons. Confirming the recharge offer
 * runs RefreshCharges, which spends a battery or, without one, goes on to NoRecharge and from
 * there to the store. The texts are filled by position, so their order here has to match the order
 * in each popup's layout.
 */
#include "game/fights/hub/hub_popups.h"

#include "engine/base/scope_exit.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/clock/time_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/text/strings.h"
#include "game/core/wallet/money_manager.h"
#include "game/fights/hub/fight_menu_script.h"
#include "game/shell/popups/create_panel.h"
#include "game/shop/adverts/watch_ad_buttons.h"
#include "game/shop/safes/safe_manager.h"

namespace game {
namespace {

constexpr int LOW_CHARGES = 1;
constexpr double ADVERT_TORCH_FACTOR = 1.5;

int MissingCharges() {
    return TimeManager::MAX_FIGHT_CHARGES - TimeManager::instance->AvailableFightCharges();
}

// With nothing missing the icon is the full one, at 0 or 1 charge the low one, and in between the
// half-filled one.
const std::string& ChargeIcon() {
    const SpriteManager& art = SpriteManager::Get();
    if (MissingCharges() == 0) {
        return art.fullChargeIcon;
    }
    const bool low = TimeManager::instance->AvailableFightCharges() <= LOW_CHARGES;
    return low ? art.lowChargeIcon : art.semiChargeIcon;
}

void RefreshCharges() {
    auto& wallet = *MoneyManager::instance;
    // Also reached from the popup that says the charges are full, as its confirm button runs this
    // too. Checking again on confirm also covers charges that filled up while the popup was open,
    // so no battery is spent for nothing.
    if (MissingCharges() == 0) {
        return;
    }
    if (wallet.FindAmountOfConsumables(ConsumableType::RechargeBatteries) < 1) {
        CreatePanel::NoRecharge();
        return;
    }
    {
        // Refilled however the news of the spent battery fares.
        const ScopeExit refill([] { TimeManager::instance->RefreshCharges(); });
        wallet.AddConsumable(ConsumableType::RechargeBatteries, -1);
        AnalyticsManager::SendGoogleAnalytics("consumableSpent",
                                              {{"consumableName", "rechargeBatteries"}});
    }
    // The block above has ended and with it the scope guard has run, so the hub already draws the
    // refilled count.
    FightMenuScript::instance->UpdateUI();
}

}  // namespace

Task<> CreatePanel::RechargeFightCharges() {
    if (LoadingPanel()) {
        co_return;
    }
    // Lives in the coroutine, so it is held across the wait for the popup and let go only when the
    // function ends.
    const LoadGuard guard;
    const PopUp popup = co_await Open("UI_PU_Fight_Recharge");
    popup->SvgImages()[0].SetSprite(ChargeIcon());

    const std::vector<Text> texts = popup->Texts();
    if (MissingCharges() == 0) {
        texts[0].Set(Strings::Full());
        texts[1].Set(Strings::ChargesAreFullFightAgainstOtherPlayersToSpendThem());
        texts[2].Set(Strings::Ok());
    } else {
        texts[0].Set(Strings::Charge());
        // Names the number of charges the battery would add: with 7 of 10 left, 3.
        texts[1].Set(
            fmt::format("{} {} {}", Strings::Refresh(), MissingCharges(), Strings::Charges()));
        texts[2].Set(Strings::Recharge() + " 1<sprite=16>");
    }
    popup->CloseOnConfirm(RefreshCharges);
    popup->CloseOnBack();
}

Task<> CreatePanel::NoRecharge() {
    const PopUp popup = co_await Open("UI_PU_I_NoRecharge");
    popup->CloseOnConfirm([] { SafeManager::instance->OpenStore(); });
    popup->CloseOnBack();
}

Task<> CreatePanel::CollectTorches() {
    if (LoadingPanel()) {
        co_return;
    }
    const LoadGuard guard;
    const PopUp popup = co_await Open("UI_PU_I_CollectTorchesPanel");
    // Read once, so both offers rest on the same amount: 1000 waiting torches are offered as 1000,
    // or as 1500 with the advert.
    const double torches = TimeManager::instance->UncollectedTorches();
    const std::vector<Text> texts = popup->Texts();
    texts[0].Set(Strings::Claim());
    texts[1].Set(KMBHelper::Create(torches, true));
    texts[2].Set(KMBHelper::Create(torches * ADVERT_TORCH_FACTOR, true));

    popup->CloseOnConfirm(
        [popup] { TimeManager::instance->CollectUncollectedTorches(popup->confirmButton, 1); });
    // This handler only adds the sound. The popup stays open until AdsCollectTorches raises
    // OnGrantReward, so an advert that grants nothing leaves the plain offer in place.
    popup->watchAdButton.OnClick(popup.Get(),
                                 [] { AudioController::PlaySound(Sound::DefaultClick); });
    popup->watchAdButton.RequireComponent<AdsCollectTorches>()->OnGrantReward.Add(
        popup.Get(), [popup] { popup->Close(); });
    popup->CloseOnBack();
}

}  // namespace game
