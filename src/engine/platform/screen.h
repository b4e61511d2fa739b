#pragma once

#include "engine/base/event.h"
#include "engine/math/geometry.h"

// The screen in design units, y down: never smaller than the design, and longer or wider by as much
// as the window's shape asks for.
namespace engine::Screen {

constexpr Vec2 DESIGN_SIZE = {1080, 1920};

inline Event<> onResized;

Vec2 Size();

// What notches and system bars leave free.
Rect SafeArea();

// 0 while the on-screen keyboard is down.
float KeyboardHeight();

}  // namespace engine::Screen
