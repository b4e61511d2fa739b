/*
 * While the pulse flag is set, each frame writes a sine of real time into either the squash
 * property or the scale; stopping clears the flag and writes zero, the resting shape.
 */
#include "game/shell/animations/pulse_animation.h"

#include "game/shell/scene_names.h"

namespace game {

REGISTER_COMPONENT(PulseAnimation);

PulseAnimation::PulseAnimation(Object object)
    : Component(object),
      bounceStrenght(PropertyOr(object, "bounceStrenght", 0.04f)),
      frequency(PropertyOr(object, "frequency", 5.0f)),
      canSquash(object.Has("squash")),
      onEnableShouldPulse(PropertyOr(object, "onEnableShouldPulse", false)) {}

void PulseAnimation::StopPulsating() {
    onEnableShouldPulse = false;
    // No frame writes once the flag is clear, so the resting shape must be set here.
    Squash(0);
}

void PulseAnimation::ChangePulsatingState(bool pulsating) {
    pulsating ? StartPulsating() : StopPulsating();
}

void PulseAnimation::OnFrame() {
    if (onEnableShouldPulse) {
        // With the defaults the amount swings between -0.04 and 0.04, one cycle in about 1.26
        // seconds (2 * pi / 5).
        Squash(bounceStrenght * static_cast<float>(std::sin(Time::RealNow() * frequency)));
    }
}

void PulseAnimation::Squash(float amount) const {
    if (canSquash) {
        Self().Set("squash", amount);
    } else {
        Self().SetScale(1 + amount);
    }
}

}  // namespace game
