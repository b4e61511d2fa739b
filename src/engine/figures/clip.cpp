/*
 * Turns a time into a pose from a clip's keys, and blends two poses for the animator's cross-fade.
 */
#include "engine/figures/clip.h"

#include "engine/figures/perspective.h"

namespace engine::figures {

Pose Clip::Sample(double seconds) const {
    const auto time = static_cast<float>(loops ? std::fmod(seconds, Length()) : seconds);
    // The keys must be sorted by seconds. A key at exactly this time counts as passed: with keys
    // at 0, 1 and 2, time 1 gives the pair 1 and 2 with amount 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::seconds);
    // Before the first key its pose holds, and after the last that one's.
    if (next == keys.begin()) {
        return next->pose;
    }
    const Key& previous = *std::prev(next);
    if (next == keys.end()) {
        return previous.pose;
    }
    // Between keys the angles are taken as written: 0 to 360 is a full turn.
    const float amount = Smoothstep(previous.seconds, next->seconds, time);
    Pose pose{previous.pose.turns, Lerp(previous.pose.shift, next->pose.shift, amount)};
    for (std::size_t i = 0; i < pose.turns.size(); ++i) {
        pose.turns[i] = Lerp(pose.turns[i], next->pose.turns[i], amount);
    }
    return pose;
}

Pose Mix(const Pose& from, const Pose& to, float amount) {
    Pose pose{from.turns, Lerp(from.shift, to.shift, amount)};
    for (std::size_t i = 0; i < pose.turns.size(); ++i) {
        const Vec3 a = from.turns[i];
        const Vec3 b = to.turns[i];
        pose.turns[i] = {LerpAngle(a.x, b.x, amount), LerpAngle(a.y, b.y, amount),
                         LerpAngle(a.z, b.z, amount)};
    }
    return pose;
}

}  // namespace engine::figures
