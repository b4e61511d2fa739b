/*
 * Times how long a button has been live, in real seconds, and refuses presses until that reaches
 * SETTLING_SECONDS.
 */
#include "engine/qt/items/press_gate.h"

#include "engine/time/time.h"

namespace engine {

PressGate::PressGate(QObject* parent) : QObject(parent) {}

void PressGate::SetLive(bool isLive) {
    if (isLive == live) {
        return;
    }
    live = isLive;
    // Gone and back within one frame, it was never seen to go.
    if (!live) {
        lostInFrame = Time::Frame();
    } else if (lostInFrame != Time::Frame()) {
        // Skipped when the loss was in this same frame, so the old start stands and a settled
        // button stays settled.
        liveSince = Time::RealNow();
    }
    emit liveChanged();
}

bool PressGate::admits() const {
    return live && Time::RealNow() - liveSince >= SETTLING_SECONDS;
}

bool PressGate::IsSettling(const QObject& button) {
    const auto* gate = button.findChild<const PressGate*>({}, Qt::FindDirectChildrenOnly);
    return gate && gate->live && !gate->admits();
}

}  // namespace engine
