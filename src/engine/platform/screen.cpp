/*
 * Passes each question to the current host at every call, so no answer is kept here.
 */
#include "engine/platform/screen.h"

#include "engine/platform/host.h"

namespace engine::Screen {

Vec2 Size() {
    return Host::Current().ScreenSize();
}

Rect SafeArea() {
    return Host::Current().SafeArea();
}

float KeyboardHeight() {
    return Host::Current().KeyboardHeight();
}

}  // namespace engine::Screen
