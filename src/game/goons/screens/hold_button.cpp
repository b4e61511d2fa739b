/*
 * Fills while held and drains when let go, calling the subclass's TakeStep at the top. Checks runs
 * on every held frame, and its first refusal ends the hold, so the player is told why once for
 * each press.
 */
#include "game/goons/screens/hold_button.h"

#include <algorithm>

namespace game {
namespace {

// Shares of the whole, a second.
constexpr float FILL_SPEED = 0.9f;
// A full bar would drain in a third of a second, against about 1.1 seconds to fill.
constexpr float DRAIN_SPEED = 3;

}  // namespace

void HoldButton::OnCreated() {
    const Button button = Self<Button>();
    button.OnDown(this, [this] {
        OnAnyTouched.Raise();
        holding = true;
    });
    button.OnUp(this, [this] { holding = false; });
    OnAnyTouched.Add(this, [this] { Self().Set("hinting", false); });
}

void HoldButton::OnFrame() {
    holding = holding && Checks();
    if (holding) {
        Fill();
    } else if (fillAmount > 0) {
        Self().Set("hinting", true);
        SetFill(std::max(fillAmount - DRAIN_SPEED * Time::Delta(), 0.f));
    }
}

void HoldButton::OnDisabled() {
    holding = false;
    Self().Set("hinting", false);
    SetFill(0);
}

void HoldButton::Fill() {
    SetFill(fillAmount + FILL_SPEED * Time::Delta());
    if (fillAmount > 1) {
        // Both are reset before the step, so it can't repeat under the same press and no drain or
        // hint follows it.
        holding = false;
        SetFill(0);
        TakeStep();
    }
}

void HoldButton::SetFill(float amount) {
    fillAmount = amount;
    Self().Set("fill", fillAmount);
}

}  // namespace game
