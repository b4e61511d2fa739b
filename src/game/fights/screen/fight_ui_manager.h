#pragma once

#include <optional>

#include "game/cloud/records/notifications.h"
#include "game/cloud/records/user.h"
#include "game/prelude.h"

namespace game {

// The screen over the battlefield.
class FightUIManager : public Component {
public:
    static inline Handle<FightUIManager> instance;

    using Component::Component;

    // Once the scene is shown: first the player (0), then the opponent (1), whose team it builds.
    // `pveLevel` is the level of the ladder that a computer's team comes from.
    void SetUser(User user, int player, int pveLevel);

    // The attack that this fight avenges, if any.
    std::optional<FightNotification> fightNotification;
};

}  // namespace game
