#pragma once

#include "game/prelude.h"

namespace game {

// Turns the stage's turntable: slowly by itself, and after the finger while the stage is held.
class GoonAndItemRotator : public Component {
public:
    using Component::Component;

    // Two whole turns, easing in and out.
    void StarUpAnimation();

private:
    void OnEnabled() override;
    void OnFrame() override;

    void SetYaw(float degrees);

    float yaw = 0;
    float lastPointerX = 0;
    Task<> spin;

    Object turntable = Find("turntable");
    Button handle = Find<Button>("turnHandle");
};

}  // namespace game
