/*
 * Runs a frame in a fixed order: begin events, starts, fixed steps, component frames and resumed
 * waits, then the removals and the scene change, once those callbacks are over. Pausing and
 * quitting are mere flags here; the host acts on them and decides whether to call RunFrame.
 * Shutdown closes the scenes before it clears both flags.
 */
#include "engine/scene/app.h"

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/waits.h"
#include "engine/time/time.h"

namespace engine::App {
namespace {

// Keeps frames of exactly one step from slipping a step through rounding.
constexpr double STEP_TOLERANCE = 1e-6;

bool isPaused = false;
bool isQuitting = false;
double timeNotStepped = 0;

void RunFixedSteps() {
    // Time left over carries into the next frame: with a step of 0.02, a frame of 0.05 runs two
    // steps and keeps 0.01.
    timeNotStepped += Time::Delta();
    while (timeNotStepped >= Time::FIXED_STEP - STEP_TOLERANCE) {
        timeNotStepped -= Time::FIXED_STEP;
        ComponentLoop::FixedStep();
    }
}

}  // namespace

bool IsPaused() {
    return isPaused;
}

void Quit() {
    isQuitting = true;
}

bool IsQuitting() {
    return isQuitting;
}

void RunFrame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    onFrameBegin.Raise();

    ComponentLoop::Start();
    RunFixedSteps();
    ComponentLoop::Frame();
    detail::ResumeFrameWaits();
    // Components enabled during the frame get their OnStart before the end-of-frame waits resume.
    ComponentLoop::Start();
    detail::ResumeEndOfFrameWaits();

    ComponentLoop::RemoveRetired();
    Node::DestroyDoomed();
    Scenes::LoadNext();
    TaskState::ReportUnobservedErrors();
    onFrameEnd.Raise();
}

void SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) != paused) {
        onPauseChanged.Raise(paused);
    }
}

void Shutdown() {
    Scenes::CloseEverything();
    TaskState::CancelOwnerless();
    isQuitting = false;
    isPaused = false;
}

}  // namespace engine::App
