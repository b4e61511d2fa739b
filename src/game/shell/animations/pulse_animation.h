#pragma once

#include "game/prelude.h"

namespace game {

// Squashes and stretches a button or a Pulsing item; any other item swells and shrinks. The
// template may set `bounceStrenght`, `frequency` and `onEnableShouldPulse`.
class PulseAnimation : public Component {
public:
    explicit PulseAnimation(Object object);

    // One that is started while hidden begins when it is shown.
    void StartPulsating() { onEnableShouldPulse = true; }
    void StopPulsating();
    void ChangePulsatingState(bool pulsating);

private:
    void OnFrame() override;
    void OnDisabled() override { Squash(0); }

    void Squash(float amount) const;

    const float bounceStrenght;
    const float frequency;  // radians a second
    const bool canSquash;
    bool onEnableShouldPulse;
};

}  // namespace game
