#pragma once

#include "engine/base/event.h"

// The running program: its frames, and its going to the background and back.
namespace engine::App {

// Raised with true on going to the background and before closing, with false on coming back.
inline Event<bool> onPauseChanged;

// Around every frame; the services deliver their answers and send their writes here.
inline Event<> onFrameBegin;
inline Event<> onFrameEnd;

bool IsPaused();

// Ends the program after this frame, once pending writes have arrived.
void Quit();
bool IsQuitting();

// For the host.
void RunFrame(double realSeconds);
void SetPaused(bool paused);
void Shutdown();

}  // namespace engine::App
