#pragma once

#include <QGuiApplication>

#include "engine/qt/window/stepped_window.h"
#include "support/frame_test.h"

// A FrameTest in a stepped window, where a warning of QML counts as an escaped error.
class WindowTest : public FrameTest {
protected:
    void RunFrame() override { window.Step(FRAME); }

    void Tap(engine::Vec2 point) {
        window.Press(point);
        Run();
        window.Release(point);
        Run();
    }

    engine::SteppedWindow window{StartApplication()};

private:
    // Qt does not recover from a second application in one process, so the first one stays.
    static QSize StartApplication() {
        static char name[] = "tests";
        static char* arguments[] = {name, nullptr};
        static int count = 1;
        if (!QGuiApplication::instance()) {
            engine::SteppedWindow::PrepareProcess();
            new QGuiApplication(count, arguments);
        }
        return engine::SteppedWindow::USUAL_SIZE;
    }
};
