#pragma once

#include <functional>
#include <vector>

#include "engine/tasks/task.h"

// Things to `co_await`. Each is looked at once a frame, after the components' OnFrame, and is
// forgotten when nobody holds it.
namespace engine {

Task<> NextFrame();

// Later in this frame, just before destroyed objects go.
Task<> EndOfFrame();

// Game time stands still at time scale 0, real time does not. A delay of 0 does not wait.
Task<> Seconds(float seconds);
Task<> RealSeconds(float seconds);

// Does not wait when the condition already holds.
Task<> WaitUntil(std::function<bool()> condition);

// Waits until all are done, however they end: ask each for its outcome.
Task<> WhenAll(std::vector<AnyTask> tasks);

// Waits until one is done and gives its position. The others go on.
Task<int> WhenAny(std::vector<AnyTask> tasks);

template <class... Rest>
Task<> WhenAll(const AnyTask& first, const Rest&... rest) {
    return WhenAll(std::vector<AnyTask>{first, rest...});
}

template <class... Rest>
Task<int> WhenAny(const AnyTask& first, const Rest&... rest) {
    return WhenAny(std::vector<AnyTask>{first, rest...});
}

// Whether `task` is done within that much real time. A late one is abandoned, not stopped.
Task<bool> FinishesWithin(AnyTask task, float realSeconds);

// Calls `step` every frame for `seconds` of game time, with the share that has passed: at once
// with 0, and last with exactly 1.
Task<> Tween(float seconds, std::function<void(float)> step);

namespace detail {

void ResumeFrameWaits();
void ResumeEndOfFrameWaits();

}  // namespace detail
}  // namespace engine
