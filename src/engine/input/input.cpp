/*
 * Collects what the host reports between frames and releases it in BeginFrame, so that queries
 * give the same answer throughout a frame. Pointer reports wait in a queue, pinch distances add
 * up, and of the acceleration readings the strongest is kept. A press or release is found by
 * comparing the current pointer with the held state from before the frame.
 */
#include "engine/input/input.h"

#include <deque>
#include <utility>

#include "engine/base/fresh_start.h"
#include "engine/platform/host.h"

namespace engine::Input {
namespace {

struct Pointer {
    Vec2 position;
    int touchCount = 0;
};

std::deque<Pointer> reports;
Pointer pointer;
bool wasHeld = false;

float pinch = 0;
float reportedPinch = 0;
Vec3 acceleration;
Vec3 strongestReported;

const FreshStart freshStart([] {
    reports.clear();
    pointer = {};
    wasHeld = false;
    pinch = reportedPinch = 0;
    acceleration = strongestReported = {};
});

}  // namespace

bool WasPressed() {
    return IsHeld() && !wasHeld;
}

bool IsHeld() {
    return pointer.touchCount > 0;
}

bool WasReleased() {
    return !IsHeld() && wasHeld;
}

Vec2 Position() {
    return pointer.position;
}

int TouchCount() {
    return pointer.touchCount;
}

float Pinch() {
    return pinch;
}

Vec3 Acceleration() {
    return acceleration;
}

bool IsOverInterface() {
    return Host::Current().TakesPointerAt(pointer.position);
}

std::vector<Object> ObjectsAt(Vec2 point) {
    std::vector<Object> objects;
    for (View* view : Host::Current().ViewsAt(point)) {
        objects.push_back(Object::Of(view));
    }
    return objects;
}

void ReportPointer(Vec2 position, int touchCount) {
    reports.push_back({position, touchCount});
}

void ReportPinch(float distance) {
    reportedPinch += distance;
}

void ReportAcceleration(Vec3 reading) {
    if (reading.Length() > strongestReported.Length()) {
        strongestReported = reading;
    }
}

void BeginFrame() {
    // Taking the total also resets it, so movement is counted in one frame only.
    pinch = std::exchange(reportedPinch, 0);
    acceleration = std::exchange(strongestReported, {});

    // Stops at a press or a release, so that a quick tap is seen as both.
    wasHeld = IsHeld();
    // With a touch and its lifting both queued, this frame takes the touch and leaves the lifting
    // for the next. Moves that don't change the held state are all consumed, and the last one
    // wins.
    while (!reports.empty() && IsHeld() == wasHeld) {
        pointer = reports.front();
        reports.pop_front();
    }
}

}  // namespace engine::Input
