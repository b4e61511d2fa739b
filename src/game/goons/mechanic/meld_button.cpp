/*
 * Shows the price and result of one meld and carries it out for the kind selected in MechanicMenu.
 * The rarity received must be 1 to 3, since the cards spent are one rarity lower. For rarity 2
 * that is 7500 torches and five cards of rarity 1.
 */
#include "game/goons/mechanic/meld_button.h"

#include "game/core/art/sprite_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/particles/particle_system_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/text/strings.h"
#include "game/goons/cards/duplicate_cards_view.h"
#include "game/goons/mechanic/mechanic_menu.h"
#include "game/shell/popups/create_panel.h"
#include "game/shell/popups/shortage_popups.h"

namespace game {

void MeldButton::UpdateUI() const {
    const CardKind kind = MechanicMenu::instance->SelectedKind();
    const bool possible = Mechanic::HasTorchesToMeld(rarityYouWillGet) &&
                          Mechanic::HasCardsToMeld(kind, rarityYouWillGet);
    Self().Set("possible", possible);
    Self().Set("price", KMBHelper::Create(Mechanic::MELD_PRICES[rarityYouWillGet], false) + " + ");
    Self().Set("extraIcon", CardSprite(kind, rarityYouWillGet - 1));
    Self().Set("extraCount", fmt::format("<size=25>X</size>{}", Mechanic::CARDS_PER_MELD));
    Self().Set("result", CardSprite(kind, rarityYouWillGet));
}

// Mechanic::Meld does not compare the counts itself, so this must pass before TakeStep. It asks
// afresh, as "possible" is only as recent as the last UpdateUI. A player short of both hears only
// about the torches.
bool MeldButton::Checks() {
    if (!Mechanic::HasTorchesToMeld(rarityYouWillGet)) {
        CreatePanel::NoTorches();
        return false;
    }
    if (!Mechanic::HasCardsToMeld(MechanicMenu::instance->SelectedKind(), rarityYouWillGet)) {
        CreatePanel::CustomInfoPopup(Strings::NotEnoughCards(),
                                     "YOU DO NOT HAVE ENOUGH CARDS OF THAT RARITY TO MELD");
        return false;
    }
    return true;
}

void MeldButton::TakeStep() {
    // Raises OnCardsMelded, through which the menu refreshes the buttons, so none is updated here.
    Mechanic::Meld(MechanicMenu::instance->SelectedKind(), rarityYouWillGet);
    AudioController::PlaySound(Sound::StarUp);
    Self().Call("flash");
    ParticleSystemManager::instance->InstantiateParticles(
        MechanicMenu::instance->Counter(rarityYouWillGet),
        SpriteManager::Get().rarityCardParticles[rarityYouWillGet], Self(), 1);
}

REGISTER_COMPONENT(MeldButton);

}  // namespace game
