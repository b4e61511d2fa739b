/*
 * Shows what a star-up costs, then checks and carries out the step through the overrides of
 * HoldButton. The cost in duplicate cards is worked out afresh from the current star level on each
 * call, so the order of paying and raising the level matters.
 */
#include "game/goons/screens/star_up_button.h"

#include "game/cloud/gateway/collection_saves.h"
#include "game/core/text/kmb_helper.h"
#include "game/goons/cards/duplicate_cards_view.h"
#include "game/goons/screens/goon_popups.h"
#include "game/goons/screens/screen_script.h"
#include "game/shell/popups/shortage_popups.h"

namespace game {

void StarUpButton::Show() {
    const GoonItem& shown = Screen()->Shown();
    Self().Set("price", KMBHelper::Create(shown.UpgradeTorchPrice(), false) + " +");
    Self().Set("extraIcon", CardSprite(Screen()->Kind(), shown.definition.baseRarity));
    Self().Set("extraCount", fmt::format("<size=25>X</size>{}", CardsNeeded()));
    Self().Set("shining", shown.IsUpgradeable() && HasCards());

    // std::exchange reads the flag and sets it in one step, so later calls skip both the save and
    // the popup.
    if (!std::exchange(completedTheStarUpTutorial, true)) {
        RealtimeSaveManager::SaveCompletedTheStarUpTutorial(true);
        CreatePanel::StarUpExplanation();
    }
}

bool StarUpButton::Checks() {
    if (!Screen()->Shown().IsUpgradeable()) {
        CreatePanel::NoTorches();
        return false;
    }
    if (!HasCards()) {
        CreatePanel::StarUpExplanation();
        return false;
    }
    return true;
}

void StarUpButton::TakeStep() {
    GoonItem& shown = Screen()->Shown();
    // Cards are taken before the level rises, because CardsNeeded reads the level: at level 2 this
    // takes 3, while after the raise it would take 4.
    Mechanic::AddDuplicates(Screen()->Kind(), shown.definition.baseRarity, -CardsNeeded());
    shown.IncreaseStarLevel();
    Screen()->BuyUpgrade(UpgradeStep::StarUp);
}

Handle<ScreenScript> StarUpButton::Screen() const {
    return Self().GetComponentInParent<ScreenScript>();
}

int StarUpButton::CardsNeeded() const {
    return Screen()->Shown().StarLevel() + 1;
}

bool StarUpButton::HasCards() const {
    const int rarity = Screen()->Shown().definition.baseRarity;
    // Duplicates are pooled by kind and base rarity, not by goon.
    return Mechanic::Duplicates(Screen()->Kind())[rarity] >= CardsNeeded();
}

REGISTER_COMPONENT(StarUpButton);

}  // namespace game
