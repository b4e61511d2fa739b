/*
 * Pressing starts a coroutine that clicks after ever shorter waits, and releasing stops it.
 */
#include "game/shell/input/button_on_hold.h"

namespace game {

REGISTER_COMPONENT(ButtonOnHold);

namespace {

float SecondsBeforeRepeat(int repeat) {
    // Three waits of 0.3 seconds and one of 0.2 put the fourth click 1.1 seconds into the hold.
    return repeat <= 3 ? 0.3f : repeat <= 6 ? 0.2f : 0.1f;
}

}  // namespace

void ButtonOnHold::OnCreated() {
    Self<Button>().OnDown(this, [this] { Run(KeepClicking()); });
    Self<Button>().OnUp(this, [this] { StopRoutines(); });
}

Task<> ButtonOnHold::KeepClicking() {
    const auto button = Self<Button>();
    for (int repeat = 1;; ++repeat) {
        co_await Seconds(SecondsBeforeRepeat(repeat));
        // A disabled button only misses its click; the loop goes on.
        if (button.IsInteractable()) {
            button.Click();
        }
    }
}

}  // namespace game
