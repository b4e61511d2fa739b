/*
 * Drives Qt's animations by the sum of the seconds given to Advance, while an endlessly looping
 * animation keeps the driver running for the clock's whole life.
 */
#include "engine/qt/window/animation_clock.h"

#include <cmath>

namespace engine {

AnimationClock::AnimationClock() {
    install();
    keepAwake.setStartValue(0);
    keepAwake.setEndValue(1);
    keepAwake.setLoopCount(-1);
    keepAwake.start();
}

AnimationClock::~AnimationClock() {
    keepAwake.stop();
}

void AnimationClock::Advance(double seconds) {
    if (isRunning()) {
        secondsRun += seconds;
        advance();
    }
}

qint64 AnimationClock::elapsed() const {
    return std::llround(secondsRun * 1000);
}

}  // namespace engine
