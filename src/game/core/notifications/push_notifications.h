#pragma once

namespace game::PushNotifications {

// Registers this device under the player's id, so that messages can be sent to it, and listens
// until the next load.
void Init();

}  // namespace game::PushNotifications
