/*
 * Starts each color change from what the item shows now, so a retarget midway continues without a
 * jump.
 */
#include "game/shell/animations/color_transitioner.h"

namespace game {

REGISTER_COMPONENT(ColorTransitioner);

namespace {

constexpr float TRANSITION_DURATION = 0.25f;

}  // namespace

void ColorTransitioner::SetTargetColor(Color color) {
    // Two live fades would both write the property.
    fade.Cancel();
    const char* property = Self().Has("tint") ? "tint" : "color";
    const auto start = Property<Color>(property);
    fade = Tween(TRANSITION_DURATION,
                 [=, this](float share) { Self().Set(property, Color::Mix(start, color, share)); });
}

}  // namespace game
