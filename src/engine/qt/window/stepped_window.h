#pragma once

#include <QImage>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <memory>

#include "engine/qt/window/qt_host.h"

namespace engine {

// A window for tests that is never shown: time moves only when it is stepped, input is what it is
// told, and nothing is drawn until a picture is asked for.
class SteppedWindow {
public:
    static constexpr QSize USUAL_SIZE{540, 960};

    explicit SteppedWindow(QSize size = USUAL_SIZE);
    ~SteppedWindow();

    // Before the QGuiApplication is made: does without a display when there is none.
    static void PrepareProcess();

    QtHost& GetHost() { return *host; }

    // Returns how many milliseconds the engine's frame took; the rest of a step is Qt's posted
    // events and polish, which lays items out and poses the figures.
    double Step(double seconds);
    void Resize(QSize size);

    // Real events, at points in design units.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void TurnWheel(Vec2 point, int notches);
    void PressKey(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});

    // These throw an Error without a display. Draw only renders, for timing it.
    void Draw();
    QImage Grab();

private:
    struct Graphics;

    void SendMouse(QEvent::Type type, Vec2 point, Qt::MouseButton changed);
    void Settle();
    void StartGraphics();
    void Render();
    QImage ReadBack();

    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<QQuickRenderControl> control;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QtHost> host;
    Qt::MouseButtons buttons;
};

}  // namespace engine
