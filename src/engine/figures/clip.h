#pragma once

#include <vector>

#include "engine/figures/skeleton.h"

namespace engine::figures {

// Poses at key times, eased into each other. Any clip plays on any build.
struct Clip {
    struct Key {
        float seconds = 0;
        Pose pose;
    };

    float Length() const { return keys.back().seconds; }

    // A looping clip wraps around; any other holds its last pose.
    Pose Sample(double seconds) const;

    std::vector<Key> keys;
    bool loops = false;
};

// Turns every bone the short way round, so that a pirouette is not unwound.
Pose Mix(const Pose& from, const Pose& to, float amount);

}  // namespace engine::figures
