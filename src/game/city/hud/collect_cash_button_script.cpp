/*
 * Collects the cash of the city in view at one tap, and keeps the button hidden until the player
 * has made some progress. Visibility is worked out afresh when the game has loaded and at each
 * mission progress, so no state is kept here.
 */
#include "game/city/hud/collect_cash_button_script.h"

#include "game/city/buildings/building.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/camera/camera_script.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/profile/player_profile_manager.h"

namespace game {

void CollectCashButtonScript::OnCreated() {
    Self<Button>().OnClick(this, [this] { onClick(); });
    LoadManager::instance->OnGameLoaded.Add(this, [this] { ActivateBasedOnLevel(); });
    PlayerProfileManager::instance->OnMissionProgress.Add(this, [this] { ActivateBasedOnLevel(); });
}

void CollectCashButtonScript::onClick() {
    CollectAllCashInCity(CameraScript::instance->CurrentActiveCity());
    AudioController::PlaySound(Sound::CollectCashAllBuildings);
}

void CollectCashButtonScript::CollectAllCashInCity(int cityIdx) {
    for (const auto& building : BuildingManager::instance->BoughtBuildingsInCity(cityIdx)) {
        // Buildings with nothing to bank are skipped, so OnCollect does not run for them.
        if (building->UncollectedCash() > 0) {
            building->OnCollect();
        }
    }
}

// It appears with the tutorial's first finished mission.
void CollectCashButtonScript::ActivateBasedOnLevel() {
    const auto& profile = *PlayerProfileManager::instance;
    // Level 1 with sublevel 0 hides the button. Level 1 with sublevel 1 shows it, and so does
    // level 2 with sublevel 0.
    SetActive(profile.PlayerMissionLevel() > 1 || profile.PlayerMissionSublevel() > 0);
}

REGISTER_COMPONENT(CollectCashButtonScript);

}  // namespace game
