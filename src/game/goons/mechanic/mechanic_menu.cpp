/*
 * Switches the workshop between goon and item cards and between its meld and sell pages. The
 * chosen kind lives here, and the meld buttons read it through SelectedKind. Melding and selling
 * report back through Mechanic's events, upon which UpdateCards refreshes the buttons and views of
 * both pages.
 */
#include "game/goons/mechanic/mechanic_menu.h"

#include "game/core/audio/audio_controller.h"
#include "game/core/scene/reference_manager.h"
#include "game/goons/cards/duplicate_cards_view.h"
#include "game/goons/mechanic/meld_button.h"
#include "game/goons/mechanic/sell_cards_view.h"
#include "game/shell/scene_names.h"

namespace game {

void MechanicMenu::OnCreated() {
    const auto onTab = [this](std::string_view name, Action select) {
        Find<Button>(name).OnClick(this, [select] {
            AudioController::PlaySound(Sound::DefaultClick);
            select();
        });
    };
    onTab("goonsSubmenuButton", [this] { SelectKind(CardKind::Goon); });
    onTab("itemsSubmenuButton", [this] { SelectKind(CardKind::Item); });
    onTab("meldSubmenuButton", [this] { SelectMeld(true); });
    onTab("sellCardsSubmenuButton", [this] { SelectMeld(false); });
    Find<Button>("mechanicCloseButton").OnClick(this, [this] {
        AudioController::PlaySound(Sound::BackClick);
        SetActive(false);
    });

    for (const Object& tab : RequireNear(Self(), "BottomBar").Children()) {
        // Choosing a tab of the bottom bar closes the menu too.
        Button(tab).OnClick(this, [this] { SetActive(false); });
    }
    ReferenceManager::instance->mechanicSellCardsButton = Find<Button>("sellCardsSubmenuButton");

    // One meld can change several buttons: making rarity 2 takes five cards of rarity 1 and
    // torches, and adds a card that counts towards rarity 3.
    Mechanic::OnCardsMelded.Add(this, [this] { UpdateCards(); });
    Mechanic::OnCardsSold.Add(this, [this] { UpdateCards(); });
}

void MechanicMenu::OnEnabled() {
    SelectKind(CardKind::Goon);
    SelectMeld(true);
}

Object MechanicMenu::Counter(int rarity) const {
    // Relies on the counters being found in order of rarity, from 0; the index is not checked.
    return FindAll("duplicatesCard")[rarity];
}

void MechanicMenu::SelectKind(CardKind selected) {
    // Stored before UpdateCards, since the buttons ask for it while they update.
    kind = selected;
    Self().Set("showsGoons", kind == CardKind::Goon);
    FindComponent<DuplicateCardsView>("duplicateCards")->Show(kind);
    UpdateCards();
}

void MechanicMenu::SelectMeld(bool meld) const {
    meldPage.SetActive(meld);
    sellPage.SetActive(!meld);
}

void MechanicMenu::UpdateCards() const {
    for (const Handle<MeldButton>& button : meldPage.GetComponentsInChildren<MeldButton>()) {
        button->UpdateUI();
    }
    for (const Handle<SellCardsView>& view : sellPage.GetComponentsInChildren<SellCardsView>()) {
        view->UpdateUI();
    }
}

REGISTER_COMPONENT(MechanicMenu);

}  // namespace game
