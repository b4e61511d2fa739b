/*
 * Plays the staggered entrance of a reward slot by driving two template values from a cancellable
 * task. The slot's index sets its delay, and a tap jumps straight to the end state.
 */
#include "game/shop/rewards/reward_slot_animation_script.h"

#include "engine/input/input.h"
#include "game/core/audio/audio_controller.h"

namespace game {

REGISTER_COMPONENT(RewardSlotAnimationScript);

namespace {

// In seconds.
constexpr float FIRST_DELAY = 0.1f;
// The slot with index 2 waits 0.1 + 2 * 0.18 = 0.46 seconds.
constexpr float DELAY_PER_SLOT = 0.18f;
constexpr float DEAL_DURATION = 0.3f;
constexpr float COUNT_DELAY = 0.3f;
constexpr float COUNT_DURATION = 0.2f;

// A pointer that moves further than a fiftieth of the screen's width is scrolling.
constexpr float TAP_DISTANCE = 1080.0f / 50;

}  // namespace

void RewardSlotAnimationScript::StartAnimation(int childIndex) {
    // Hides the prize and its count at once, since the task changes nothing until its delay is
    // over.
    Show(0, 0);
    animation = NumCardsAnim(childIndex);
}

Task<> RewardSlotAnimationScript::NumCardsAnim(int childIndex) {
    co_await Seconds(FIRST_DELAY + DELAY_PER_SLOT * childIndex);
    AudioController::PlaySound(Sound::LeftRight);
    co_await Tween(DEAL_DURATION, [this](float share) { Show(share, 0); });
    co_await Seconds(COUNT_DELAY);
    co_await Tween(COUNT_DURATION, [this](float share) { Show(1, share); });
}

void RewardSlotAnimationScript::OnFrame() {
    if (Input::WasPressed()) {
        downPosition = Input::Position();
    } else if (Input::WasReleased() && (Input::Position() - downPosition).Length() < TAP_DISTANCE) {
        // Cancelled first, or the running animation would overwrite the final state set below.
        animation.Cancel();
        Show(1, 1);
    }
}

void RewardSlotAnimationScript::Show(float dealt, float counted) const {
    Self().Set("dealt", dealt);
    Self().Set("counted", counted);
}

}  // namespace game
