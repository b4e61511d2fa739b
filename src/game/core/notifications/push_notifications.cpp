#include "game/core/notifications/push_notifications.h"

#include "engine/base/log.h"
#include "game/cloud/gateway/paths.h"
#include "game/cloud/gateway/profile_saves.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/telemetry/exception_manager.h"
#include "game/core/utilities/game_version.h"
#include "services/services.h"

namespace game::PushNotifications {
namespace {

// Saved once the load has taken the town for this device: until then the backend refuses all that
// the player writes from here, if another device holds it.
void SaveToken(const std::string& token) {
    try {
        RealtimeSaveManager::SaveMessagingRegistrationToken(token);
    } catch (const std::exception&) {
        ExceptionManager::SendPurpleError(
            "Failed to obtain the messaging token",
            fmt::format("\n\nbuild number: {}\n\nuserId: {}", GameVersion::BuildNumber(),
                        RealtimeSaveManager::PLAYER_ID));
    }
}

void OnTokenReceived(const std::string& token) {
    LoadManager::WhenLoaded(LoadManager::instance.Get(), [token] { SaveToken(token); });
}

void OnMessageReceived(const services::PushMessage& message) {
    engine::Log::Info("Received a new Message from:{}", message.sender);
}

}  // namespace

void Init() {
    services::Push().Subscribe(LoadManager::instance.Get(), {OnTokenReceived, OnMessageReceived});
}

}  // namespace game::PushNotifications
