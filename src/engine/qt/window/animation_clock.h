#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>

namespace engine {

// Makes QML's animations and timers follow the frames that the host runs, not the system's clock.
class AnimationClock : public QAnimationDriver {
public:
    AnimationClock();
    ~AnimationClock() override;

    void Advance(double seconds);

    qint64 elapsed() const override;

private:
    double secondsRun = 0;

    // With only timers pending, Qt would stop this driver and wait on the system's clock.
    QVariantAnimation keepAwake;
};

}  // namespace engine
