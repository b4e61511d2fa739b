/*
 * Banks a building's uncollected cash on a tap and plays a sound; taps on an empty pool or a
 * shut-down building do nothing.
 */
#include "game/city/visuals/collect_button_script.h"

#include "game/city/buildings/building.h"
#include "game/core/audio/audio_controller.h"

namespace game {

bool CollectButtonScript::Interactable() const {
    return buildingScript->UncollectedCash() > 0 && !buildingScript->IsShutdown();
}

void CollectButtonScript::ClickDown() {
    if (Interactable()) {
        buildingScript->OnCollect();
        AudioController::PlaySound(Sound::CollectCashOneBuilding);
    }
}

REGISTER_COMPONENT(CollectButtonScript);

}  // namespace game
