#pragma once

#include <QGuiApplication>

#include "engine/qt/items/press_gate.h"
#include "engine/qt/scene/item_tree.h"
#include "engine/qt/window/stepped_window.h"
#include "support/frame_test.h"

// A FrameTest in a stepped window, where a warning of QML counts as an escaped error.
class WindowTest : public FrameTest {
protected:
    void RunFrame() override { window.Step(FRAME); }

    void Tap(engine::Vec2 point) {
        WaitForButtonAt(point);
        window.Press(point);
        Run();
        window.Release(point);
        Run();
    }

    // As a player would, for a button there that has only just come into view.
    void WaitForButtonAt(engine::Vec2 point) {
        const auto isSettling = [this, point] {
            const engine::PointerTargets targets(window.GetHost().Canvas());
            const QQuickItem* taker = targets.At({point.x, point.y});
            return taker && taker->parentItem() &&
                   engine::PressGate::IsSettling(*taker->parentItem());
        };
        for (double waited = 0; waited < engine::PressGate::SETTLING_SECONDS && isSettling();
             waited += FRAME) {
            Run();
        }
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
