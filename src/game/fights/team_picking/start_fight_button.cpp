/*
 * Starts the fight on a tap if both line-ups hold at least one goon, and otherwise opens a popup.
 */
#include "game/fights/team_picking/start_fight_button.h"

#include "game/core/art/sprite_manager.h"
#include "game/fights/director/fight_manager.h"
#include "game/fights/screen/fight_ui_manager.h"

namespace game {
namespace {

void StartFight() {
    FightManager& director = *FightManager::instance;
    // Counted at the tap, from the director's own line-ups, and not taken from the last state
    // given to UpdateButtonColor.
    if (CountGoons(director.Goons(true)) > 0 && CountGoons(director.Goons(false)) > 0) {
        director.StartFight();
    } else {
        FightUIManager::instance->OpenPopup(InfoPopupType::NoGoons);
    }
}

}  // namespace

void StartFightButton::OnCreated() {
    Self<Button>().OnClick(this, StartFight);
}

// Changes only what the button shows; the caller decides what counts as ready.
void StartFightButton::UpdateButtonColor(bool ready) const {
    const SpriteManager& sprites = SpriteManager::Get();
    Self().Set("color", ready ? sprites.redOrangeButton : sprites.grayButton);
    Self().Set("ready", ready);
}

REGISTER_COMPONENT(StartFightButton);

}  // namespace game
