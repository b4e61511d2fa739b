/*
 * Lets the player pick how many spare cards of one rarity to sell, and shows the price before the
 * sale. The buttons change amount, and UpdateUI redraws the view from it and from the kind picked
 * in MechanicMenu. Owned asks Mechanic for the spares anew, so the view keeps no count of its own.
 */
#include "game/goons/mechanic/sell_cards_view.h"

#include <algorithm>

#include "game/core/audio/audio_controller.h"
#include "game/core/particles/particle_system_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/goons/cards/duplicate_cards_view.h"
#include "game/goons/mechanic/mechanic_menu.h"

namespace game {

void SellCardsView::OnCreated() {
    Find<Button>("fewerButton").OnClick(this, [this] { ChangeAmount(-1); });
    Find<Button>("moreButton").OnClick(this, [this] { ChangeAmount(1); });
    sellButton.OnClick(this, [this] { Sell(); });
}

void SellCardsView::OnEnabled() {
    amount = 1;
    UpdateUI();
}

void SellCardsView::UpdateUI() {
    const CardKind kind = MechanicMenu::instance->SelectedKind();
    // A change of kind can leave amount above what is owned: 5 chosen with 2 spares becomes 2, and
    // with none it becomes 0, which turns "possible" off.
    amount = std::min(amount, Owned());
    amountText.Set(std::to_string(amount));
    sellButton.SetText("<sprite=3>  " +
                       KMBHelper::Create(Mechanic::SellPrice(kind, rarity, amount), true));
    Self().Set("card", CardSprite(kind, rarity));
    Self().Set("possible", amount > 0);
}

int SellCardsView::Owned() const {
    return std::max(Mechanic::Duplicates(MechanicMenu::instance->SelectedKind())[rarity], 0);
}

// It wraps, so that one step back from none is all of them.
void SellCardsView::ChangeAmount(int change) {
    AudioController::PlaySound(Sound::DefaultClick);
    const int choices = Owned() + 1;
    // Adding choices keeps the left side of % from going negative: with 3 owned there are 4
    // choices, so one step back from 0 gives (0 - 1 + 4) % 4 = 3.
    amount = (amount + change + choices) % choices;
    UpdateUI();
}

void SellCardsView::Sell() {
    // The spares may have changed since the last redraw, so the amount is checked again here.
    if (amount == 0 || amount > Owned()) {
        AudioController::PlaySound(Sound::Error);
        UpdateUI();
        return;
    }
    AudioController::PlaySound(Sound::BuyBuilding);
    Mechanic::Sell(MechanicMenu::instance->SelectedKind(), rarity, amount);
    Self().Call("dropCard");
    ParticleSystemManager::instance->InstantiateParticles(ParticleEffect::Torches, Self(),
                                                          ParticleSystemManager::MAX_PARTICLES);
}

REGISTER_COMPONENT(SellCardsView);

}  // namespace game
