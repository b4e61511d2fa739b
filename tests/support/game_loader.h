#pragma once

#include "game/cloud/load/load_manager.h"

namespace game {

// A loader for a test's game, with the popups that it finds in the loading screen's template, put
// under `parent`. It stands in for a load that has not been asked for.
inline Handle<LoadManager> AddLoader(const Object& parent) {
    for (const char* popup :
         {"updatePopUp", "maintenancePopUp", "bannedPopup", "townTakenPopUp", "accountGonePopUp"}) {
        Object::Create(popup, parent);
    }
    return LoadManager::instance = parent.AddComponent<LoadManager>();
}

}  // namespace game
