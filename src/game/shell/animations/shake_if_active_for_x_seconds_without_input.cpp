/*
 * Counts idle time frame by frame and, past a limit, runs a tween that rotates the object through
 * two swings, the second weaker. A press resets the count but does not stop a swing under way;
 * hiding the object does stop it.
 */
#include "game/shell/animations/shake_if_active_for_x_seconds_without_input.h"

#include <numbers>

#include "engine/input/input.h"
#include "game/shell/scene_names.h"

namespace game {

REGISTER_COMPONENT(ShakeIfActiveForXSecondsWithoutInput);

namespace {

constexpr float SECONDS_BETWEEN_SHAKES = 3;
constexpr float SHAKE_ANGLE = 15;  // degrees
constexpr float ANGLE_MULTIPLIER_ON_VOL_2 = 0.4f;
constexpr float SHAKE_DURATION = 0.6f;  // seconds a swing

// One full swing, and then a smaller one.
float ShakeAngle(float swings) {
    // At 0.25 swings the angle is -15 degrees, at 1.25 it is -6 (15 * 0.4), and at 2 it is exactly
    // 0, so the tween ends level.
    const float reach = swings > 1 ? SHAKE_ANGLE * ANGLE_MULTIPLIER_ON_VOL_2 : SHAKE_ANGLE;
    return swings < 2 ? -reach * std::sin(swings * 2 * std::numbers::pi_v<float>) : 0;
}

}  // namespace

ShakeIfActiveForXSecondsWithoutInput::ShakeIfActiveForXSecondsWithoutInput(Object object)
    : Component(object), dependentOnVireTime(PropertyOr(object, "dependentOnVireTime", true)) {}

void ShakeIfActiveForXSecondsWithoutInput::OnFrame() {
    if (dependentOnVireTime && Input::WasPressed()) {
        timer = 0;
    }
    if (timer <= SECONDS_BETWEEN_SHAKES) {
        timer += Time::Delta();
        return;
    }
    // The tween takes 1.2 seconds, well under the 3 that must be counted again before the next.
    timer = 0;
    Run(Tween(2 * SHAKE_DURATION,
              [this](float share) { Self().SetRotation(ShakeAngle(2 * share)); }));
}

void ShakeIfActiveForXSecondsWithoutInput::OnDisabled() {
    StopRoutines();
    // A swing cut short would leave its last angle behind.
    Self().SetRotation(0);
}

}  // namespace game
