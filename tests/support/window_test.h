#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <string>
#include <vector>

#include "engine/qt/window/stepped_window.h"

// A test with the engine running in a stepped window. It fails on any error that escapes, or any
// warning of QML, unless it takes that out of `escapedErrors` itself.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        engine::WatchEscapedErrors(
            [this](std::string_view error) { escapedErrors.emplace_back(error); });
    }

    ~WindowTest() override {
        engine::WatchEscapedErrors({});
        EXPECT_EQ(escapedErrors, std::vector<std::string>());
    }

    void Run(double seconds) {
        constexpr double FRAME = 0.02;
        for (double left = seconds; left > FRAME / 2; left -= FRAME) {
            window.Step(FRAME);
        }
    }

    std::vector<std::string> escapedErrors;

private:
    static QGuiApplication MakeApplication() {
        static char name[] = "tests";
        static char* arguments[] = {name, nullptr};
        static int count = 1;
        engine::SteppedWindow::PrepareProcess();
        return QGuiApplication(count, arguments);
    }

    QGuiApplication application = MakeApplication();

protected:
    engine::SteppedWindow window;
};
