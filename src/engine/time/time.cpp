/*
 * Keeps two clocks that BeginFrame moves together, game time being capped and scaled and real time
 * not.
 */
#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

#include "engine/base/fresh_start.h"

namespace engine::Time {
namespace {

double gameTime = 0;
double realTime = 0;
float gameDelta = 0;
float realDelta = 0;
float timeScale = 1;
std::int64_t frame = 0;
std::int64_t deviceTimestampAtStart = 0;

// Must reset each variable above, or its value would outlive a fresh start.
const FreshStart freshStart([] {
    gameTime = realTime = 0;
    gameDelta = realDelta = 0;
    timeScale = 1;
    frame = 0;
    deviceTimestampAtStart = 0;
});

std::int64_t RealMilliseconds() {
    return std::llround(realTime * 1000);
}

}  // namespace

double Now() {
    return gameTime;
}

float Delta() {
    return gameDelta;
}

double RealNow() {
    return realTime;
}

float RealDelta() {
    return realDelta;
}

std::int64_t Frame() {
    return frame;
}

std::int64_t DeviceTimestamp() {
    return deviceTimestampAtStart + RealMilliseconds();
}

float Scale() {
    return timeScale;
}

void SetScale(float scale) {
    timeScale = std::max(scale, 0.0f);
}

// A stall of 1 s at scale 2 adds 2/3 s of game time but 1 s of real time.
void BeginFrame(double realSeconds) {
    const double gameSeconds = std::min(realSeconds, LONGEST_FRAME) * timeScale;
    gameTime += gameSeconds;
    realTime += realSeconds;
    gameDelta = static_cast<float>(gameSeconds);
    realDelta = static_cast<float>(realSeconds);
    ++frame;
}

// Leaves both deltas and the frame number alone.
void SkipRealTime(double seconds) {
    realTime += seconds;
}

// Stores only an offset, so the timestamp moves on with real time: 5000 set at 2 s keeps 3000, and
// at 3 s reads 6000.
void SetDeviceTimestamp(std::int64_t milliseconds) {
    deviceTimestampAtStart = milliseconds - RealMilliseconds();
}

}  // namespace engine::Time
