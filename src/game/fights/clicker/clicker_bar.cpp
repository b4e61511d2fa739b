/*
 * Runs the gauge on two clocks. Taps raise a target that drains in fixed steps while the shown
 * value chases it; frames notice when the value is full and then run it down until everything
 * resets.
 */
#include "game/fights/clicker/clicker_bar.h"

#include <algorithm>

namespace game {
namespace {

constexpr float FULL = 100;
constexpr float LEVEL_1_ABOVE = 33;
constexpr float LEVEL_2_ABOVE = 67;
constexpr float IDLE_BELOW = 1;

constexpr float FILL_PER_CLICK = 10;
constexpr float DEFLATE_SPEED = 0.6f;  // Per fixed step, as is the next.
constexpr float FOLLOW_SPEED = 3;
constexpr float MAXED_OUT_TIME = 1;
constexpr float TAP_ANYWHERE_TIME = 1;  // Idle seconds before the hint.

}  // namespace

void ClickerBar::OnTap() {
    if (!maxedOut) {
        targetSliderValue += FILL_PER_CLICK;
    }
}

void ClickerBar::FixedStep() {
    if (maxedOut) {
        return;
    }
    if (targetSliderValue > 0) {
        targetSliderValue -= DEFLATE_SPEED;
    }
    // One tap from empty sets the target to 10; the next steps bring it to 9.4, 8.8 and 8.2, and
    // the value to 3, 6 and 8.2.
    value = std::clamp(targetSliderValue, value - FOLLOW_SPEED, value + FOLLOW_SPEED);
    value = std::clamp(value, 0.f, FULL);
}

void ClickerBar::Frame(float seconds, float timerSpeed) {
    tapAnywhereTimer = targetSliderValue < IDLE_BELOW ? tapAnywhereTimer + seconds : 0;
    if (!maxedOut) {
        maxedOut = value >= FULL;
        return;
    }
    maxedOutTimer += timerSpeed;
    value = (1 - maxedOutTimer / MAXED_OUT_TIME) * FULL;
    // The value may dip below 0 here, but the reset clears it along with the target and both
    // timers.
    if (maxedOutTimer > MAXED_OUT_TIME) {
        *this = {};
    }
}

int ClickerBar::Level() const {
    // The value is falling during this span, so the flag has to decide.
    if (maxedOut) {
        return MAXED_LEVEL;
    }
    return value > LEVEL_2_ABOVE ? 2 : value > LEVEL_1_ABOVE ? 1 : 0;
}

bool ClickerBar::ShowsHint() const {
    return tapAnywhereTimer > TAP_ANYWHERE_TIME;
}

}  // namespace game
