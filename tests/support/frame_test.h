#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/app.h"

// A test that runs the engine's frames without a window. It fails on any error that escapes,
// unless it takes that out of `escapedErrors` itself.
class FrameTest : public testing::Test {
protected:
    static constexpr double FRAME = 0.02;

    FrameTest() {
        engine::WatchEscapedErrors(
            [this](std::string_view error) { escapedErrors.emplace_back(error); });
    }

    ~FrameTest() override {
        engine::App::Shutdown();
        engine::Time::SetScale(1);
        engine::WatchEscapedErrors({});
        EXPECT_THAT(escapedErrors, testing::IsEmpty());
    }

    void Run(double seconds = FRAME) {
        for (double left = seconds; left > FRAME / 2; left -= FRAME) {
            RunFrame();
        }
    }

    virtual void RunFrame() { engine::App::RunFrame(FRAME); }

    std::vector<std::string> escapedErrors;
};
