/*
 * Picks which state of a controller plays and blends its pose with the one left behind. SetBool
 * and SetTrigger change state through Enter, Advance moves time on and ends finished triggers, and
 * CurrentPose samples the result.
 */
#include "engine/figures/animator.h"

#include "engine/base/errors.h"

namespace engine::figures {

Animator::Animator(const Controller& controller)
    : controller(&controller), current(controller.size() - 1) {}

void Animator::SetBool(const std::string& name, bool value) {
    if (std::ranges::find(*controller, name, &AnimatorState::whileBool) == controller->end()) {
        throw Error("the animator has no bool '" + name + "'");
    }
    if (value) {
        bools.insert(name);
    } else {
        bools.erase(name);
    }
    const std::size_t wanted = StateForBools();
    const bool playingTrigger = !State().onTrigger.empty();
    // A trigger's state yields at once to one of higher priority, but a lower one waits until
    // Advance ends the trigger.
    if (wanted < current || (wanted > current && !playingTrigger)) {
        Enter(wanted);
    }
}

void Animator::SetTrigger(const std::string& name) {
    const auto found = std::ranges::find(*controller, name, &AnimatorState::onTrigger);
    if (found == controller->end()) {
        throw Error("the animator has no trigger '" + name + "'");
    }
    const auto state = static_cast<std::size_t>(found - controller->begin());
    if (state < current || (state == current && !found->stays)) {
        Enter(state);
    }
}

void Animator::Advance(double seconds) {
    time += seconds * speed;
    const double overrun = time - State().clip.Length();
    if (!State().onTrigger.empty() && !State().stays && overrun >= 0) {
        // Enter must see the clip at its end. With a length of 1, time 0.9 and a step of 0.3, the
        // next state starts 0.2 in.
        time = State().clip.Length();
        Enter(StateForBools());
        time = overrun;
    }
}

Pose Animator::CurrentPose() const {
    const Pose pose = State().clip.Sample(time);
    // With a fade of 0 this returns at once, so Smoothstep doesn't get an empty range.
    if (!fadingFrom || time >= State().fade) {
        return pose;
    }
    return Mix(*fadingFrom, pose, Smoothstep(0, State().fade, static_cast<float>(time)));
}

std::size_t Animator::StateForBools() const {
    const auto found = std::ranges::find_if(
        *controller, [this](const AnimatorState& state) { return GetBool(state.whileBool); });
    return std::min<std::size_t>(found - controller->begin(), controller->size() - 1);
}

void Animator::Enter(std::size_t state) {
    // Taken before current and time change, since CurrentPose reads both; in mid-fade it is the
    // blend, so the figure doesn't jump.
    fadingFrom = CurrentPose();
    current = state;
    time = 0;
}

}  // namespace engine::figures
