/*
 * Compares the popup with the connection on each frame, while a separate timer loads the login
 * scene once it has counted past 60 seconds.
 */
#include "game/cloud/watchers/connection_checker.h"

#include "engine/scene/scenes.h"
#include "services/services.h"

namespace game {
namespace {

constexpr float RESTART_TIME = 60;

}  // namespace

REGISTER_COMPONENT(ConnectionChecker);
REGISTER_COMPONENT(ConnectionCheckerTimer);

void ConnectionChecker::OnFrame() {
    const bool isOffline = !services::IsReachable();
    if (popup.IsActive() != isOffline) {
        popup.SetActive(isOffline);
    }
}

void ConnectionCheckerTimer::OnEnabled() {
    // Each enabling counts from zero, so two spells of 40 seconds do not add up to a restart.
    timer = 0;
}

void ConnectionCheckerTimer::OnFrame() {
    timer += Time::Delta();
    if (timer > RESTART_TIME) {
        Scenes::Load("LoginScene");
    }
}

}  // namespace game
