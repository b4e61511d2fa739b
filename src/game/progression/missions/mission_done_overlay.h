#pragma once

#include "game/prelude.h"

namespace game {

// The banner of a finished mission. It slides in above every screen, stays a moment and leaves.
class MissionDoneOverlay : public Component {
public:
    using Component::Component;

    static Object Create(std::string_view address, std::string_view missionName,
                         std::string_view icon);

    // The sound of a finished mission, and a vibration if the player allows it.
    static void Chime();

private:
    void OnCreated() override { Animate(); }
    Task<> Animate();
};

}  // namespace game
