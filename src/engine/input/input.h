#pragma once

#include <vector>

#include "engine/scene/object.h"

// The pointer as this frame sees it, wherever it is: widgets get their own events besides. A press
// and its release never fall into the same frame. Positions are in design units, y down.
namespace engine::Input {

bool WasPressed();
bool IsHeld();
bool WasReleased();
Vec2 Position();

// Fingers on the screen; a held mouse button counts as one.
int TouchCount();

// How far two fingers moved apart this frame, or what the wheel stands in for. 0 without a pinch.
float Pinch();

// In multiples of gravity. On a desktop the space bar shakes the device.
Vec3 Acceleration();

// Whether a button, a list or a panel under the pointer would take a tap.
bool IsOverInterface();

// The visible objects under a point, topmost first.
std::vector<Object> ObjectsAt(Vec2 point);

// For the host.
void ReportPointer(Vec2 position, int touchCount);
void ReportPinch(float distance);
void ReportAcceleration(Vec3 acceleration);
void BeginFrame();

}  // namespace engine::Input
