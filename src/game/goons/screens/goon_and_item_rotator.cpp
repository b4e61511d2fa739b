/*
 * Keeps one yaw for the turntable and feeds it from an idle turn, the player's drag, or a timed
 * spin that shuts out the other two.
 */
#include "game/goons/screens/goon_and_item_rotator.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/widgets/widgets_3d.h"

namespace game {
namespace {

// Degrees. It starts a little aside, and turns to face the player first.
constexpr float START_YAW = 30;
constexpr float TURN_PER_SECOND = -3;
constexpr float TURN_PER_UNIT_DRAGGED = 0.45f;
constexpr float SPIN_TURN = -720;

constexpr float SPIN_SECONDS = 1.5f;

}  // namespace

void GoonAndItemRotator::OnEnabled() {
    SetYaw(START_YAW);
}

void GoonAndItemRotator::OnFrame() {
    const float pointerX = Input::Position().x;
    // Taken even during a spin, so that a drag going on afterwards doesn't jump by the distance
    // covered meanwhile.
    const float dragged = pointerX - std::exchange(lastPointerX, pointerX);
    if (spin.IsRunning()) {
        return;
    }
    if (!handle.IsHeld()) {
        SetYaw(yaw + TURN_PER_SECOND * Time::Delta());
    } else if (Input::IsHeld() && !Input::WasPressed()) {
        // The frame of the press is left out, as its difference reaches back to before the touch.
        // 100 units turn 45 degrees.
        SetYaw(yaw + TURN_PER_UNIT_DRAGGED * dragged);
    }
}

void GoonAndItemRotator::StarUpAnimation() {
    spin.Cancel();
    spin = Run(Tween(SPIN_SECONDS, [this, start = yaw](float share) {
        // Half the time gives half the turn. From 30 the spin ends at -690, which fmod keeps as
        // -330, the same direction as 30.
        SetYaw(start + SPIN_TURN * share * share * (3 - 2 * share));
    }));
}

void GoonAndItemRotator::SetYaw(float degrees) {
    yaw = std::fmod(degrees, 360.f);
    Node3D(turntable).SetYaw(yaw);
}

REGISTER_COMPONENT(GoonAndItemRotator);

}  // namespace game
