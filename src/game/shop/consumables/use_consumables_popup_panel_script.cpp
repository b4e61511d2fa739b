/*
 * Lets the player pick an amount of one consumable in a pop-up and spends it on confirmation. The
 * flow forks on the type: hour packs show a live preview and pay out cash or torches, while
 * takebacks change the player's place on the PvE ladder. Both ways read the type and the arrows,
 * which the set-up step fills before the confirm handler is attached. Stock is deducted last,
 * through a scope guard.
 */
#include "game/shop/consumables/use_consumables_popup_panel_script.h"

#include "engine/base/scope_exit.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/text/strings.h"
#include "game/core/wallet/money_manager.h"
#include "game/fights/pve/pve_fight_manager.h"
#include "game/shell/input/left_right_arrows.h"
#include "game/shell/popups/create_panel.h"
#include "game/shop/consumables/consumable_helper.h"
#include "game/shop/consumables/consumable_rules.h"

namespace game {

REGISTER_COMPONENT(UseConsumablesPopupPanelScript);

Task<> UseConsumablesPopupPanelScript::Create(ConsumableType consumableType) {
    // SetUpPanel tells packs from takebacks by type rather than by hours, so the two tests have to
    // agree for each type that is passed in.
    const bool isPack = ConsumableHelper::GetHours(consumableType) > 0;
    const PopUp popup = co_await CreatePanel::Open(isPack ? "UI_PU_I_UseConsumableWithAmountGiven"
                                                          : "UI_PU_I_UseConsumable");
    const auto panel = popup->Self().RequireComponent<UseConsumablesPopupPanelScript>();
    panel->SetUpPanel(consumableType);
    popup->CloseOnBack();
    popup->CloseOnConfirm([panel] { panel->OnConfirm(); });
}

void UseConsumablesPopupPanelScript::SetUpPanel(ConsumableType consumableType) {
    type = consumableType;
    const int held = ConsumableHelper::GetAmount(type);
    Self().Set("title", ConsumableHelper::GetScreenName(type));
    Self().Set("picture", ConsumableHelper::GetIconForType(type));
    Self().Set("stageColor", ConsumableHelper::GetColor(type));
    Find<Text>("totalText").Set(fmt::format("{}: {}", Strings::TotalCharges(), held));
    Find<Button>("infoButton").OnClick(this, [this] {
        AudioController::PlaySound(Sound::DefaultClick);
        CreatePanel::OnlyInfoPopup(ConsumableHelper::GetInfoPopup(type));
    });

    leftRightArrows = Self().GetComponentInChildren<LeftRightArrows>();
    leftRightArrows->SetMaxAmount(held);
    if (type != ConsumableType::PVETakebacks) {
        leftRightArrows->OnSelectedAmountChanged.Add(this, [this] { ShowPreview(); });
        ShowPreview();
    }
}

void UseConsumablesPopupPanelScript::ShowPreview() const {
    const bool cash = PackCurrency() == Currency::Cash;
    Find<Image>("rewardIcon")
        .SetSprite(cash ? SpriteManager::Get().cash : SpriteManager::Get().torch);
    Find<Text>("rewardAmountText")
        .Set(KMBHelper::Create(PackReward(), true) + " " +
             (cash ? Strings::Cash() : Strings::Torches()));
}

// Whatever is not a cash pack counts as torches, takebacks included, so callers sort those out
// first.
Currency UseConsumablesPopupPanelScript::PackCurrency() const {
    return ConsumableHelper::IsCashPack(type) ? Currency::Cash : Currency::Torches;
}

double UseConsumablesPopupPanelScript::PackReward() const {
    return ConsumableRules::PackReward(ProductionPerHour(PackCurrency()),
                                       ConsumableHelper::GetHours(type),
                                       leftRightArrows->SelectedAmount());
}

void UseConsumablesPopupPanelScript::OnConfirm() const {
    const int amount = leftRightArrows->SelectedAmount();
    // The stock is read again because the arrows' limit dates from the set-up: with 3 selected and
    // 2 left by now, nothing is used or paid.
    if (amount > ConsumableHelper::GetAmount(type)) {
        return;
    }
    if (type == ConsumableType::PVETakebacks) {
        UseTakebacks();
        return;
    }
    const Currency currency = PackCurrency();
    // Worked out from production at the moment of confirming, so it can differ from the last
    // preview, which is redrawn only when the selection changes.
    const double reward = PackReward();
    // Used up after the pay-out however that ends, so that an error there gives nothing for free.
    const ScopeExit use([this, amount] { MoneyManager::instance->AddConsumable(type, -amount); });
    PayOut(currency, reward, Self());
}

void UseConsumablesPopupPanelScript::UseTakebacks() const {
    const Handle<PVEFightManager> ladder = PVEFightManager::instance;
    ConsumableRules::LadderPlace place{ladder->PveLevel(), ladder->PveSublevel()};
    // TakeBack works on a local copy of the place and returns how many takebacks it used; at 0
    // neither the ladder nor the stock is touched.
    const int used = ConsumableRules::TakeBack(place, leftRightArrows->SelectedAmount());
    if (used > 0) {
        // Used up however the news of the ladder's place ends.
        const ScopeExit use([this, used] {
            // The stock is read when the guard runs: with 5 held and 2 used, 3 is stored.
            MoneyManager::instance->SetConsumable(type, ConsumableHelper::GetAmount(type) - used);
        });
        ladder->SetPveLevel(place.level);
        ladder->SetPveSublevel(place.sublevel);
    }
}

}  // namespace game
