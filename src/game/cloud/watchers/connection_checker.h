#pragma once

#include "game/prelude.h"

namespace game {

// Shows its popup for exactly as long as the backend cannot be reached.
class ConnectionChecker : public Component {
public:
    using Component::Component;

private:
    void OnFrame() override;

    Object popup = Find("popup");
};

// Restarts the game when its object has been shown for a minute of game time.
class ConnectionCheckerTimer : public Component {
public:
    using Component::Component;

private:
    void OnEnabled() override;
    void OnFrame() override;

    float timer = 0;  // Seconds.
};

}  // namespace game
