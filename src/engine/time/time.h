#pragma once

#include <cstdint>

// The engine's clock. It moves only between frames and only when the host moves it, so a test can
// own it. Nothing in the game reads the system's.
namespace engine::Time {

constexpr float FIXED_STEP = 0.02f;

// A frame never counts for more game time than this, so a stall does not fast-forward the game.
constexpr double LONGEST_FRAME = 1.0 / 3;

// Seconds of game time: since the start, and since the last frame.
double Now();
float Delta();

// The same in real time, which ignores the scale and goes on while the app is paused.
double RealNow();
float RealDelta();

std::int64_t Frame();

// The device's wall clock, in milliseconds since the Unix epoch. The player can set it.
std::int64_t DeviceTimestamp();

// How fast game time runs; at 0 frames, input and real-time waits go on.
float Scale();
void SetScale(float scale);

// For the host.
void BeginFrame(double realSeconds);
void SkipRealTime(double seconds);
void SetDeviceTimestamp(std::int64_t milliseconds);

}  // namespace engine::Time
