/*
 * Runs the engine in a QQuickWindow that a render control drives, so that layout and drawing
 * happen when a method here calls for them. Step settles Qt's posted work, runs a frame and
 * settles again; the input methods send events straight to the window, where the host's
 * InputWatcher sees them too. OpenGL is set up by the first Draw, and Grab draws several times
 * before it reads the target back. Host, control, window and graphics lean on each other, which
 * fixes the order in the destructor.
 */
#include "engine/qt/window/stepped_window.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickGraphicsDevice>
#include <QQuickRenderTarget>
#include <cstring>
#include <vector>

#include "engine/qt/items/scene_snapshot.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr int WHEEL_NOTCH = 120;

// Snapshots and 3D views show what they hold a frame or two after they are first drawn.
constexpr int DRAWS_PER_PICTURE = 3;

}  // namespace

struct SteppedWindow::Graphics {
    QOffscreenSurface surface;
    QOpenGLContext context;
    std::unique_ptr<QOpenGLFramebufferObject> target;
    QImage readBack;
};

SteppedWindow::SteppedWindow(QSize size)
    : control(std::make_unique<QQuickRenderControl>()),
      window(std::make_unique<QQuickWindow>(control.get())) {
    host = std::make_unique<QtHost>(*window);
    Resize(size);

    // No system gives focus to a window that is not shown, and without it no item would get active
    // focus for its keys.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(window.get(), &focus);
}

SteppedWindow::~SteppedWindow() {
    // The host's items go while their window still exists. The control then frees its scene graph,
    // which needs the context current; the window and the graphics outlive it as members.
    host.reset();
    if (graphics) {
        graphics->context.makeCurrent(&graphics->surface);
    }
    control.reset();
}

void SteppedWindow::PrepareProcess() {
    QtHost::PrepareProcess();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

double SteppedWindow::Step(double seconds) {
    Settle();
    QElapsedTimer frame;
    frame.start();
    host->RunFrame(seconds);
    const double frameMs = static_cast<double>(frame.nsecsElapsed()) / 1e6;
    Settle();
    return frameMs;
}

void SteppedWindow::Settle() {
    QCoreApplication::sendPostedEvents();
    // Outside an event loop, objects given to deleteLater stay waiting unless this event type is
    // asked for by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    control->polishItems();
}

void SteppedWindow::Resize(QSize size) {
    window->resize(size);
    window->contentItem()->setSize(size);
    host->FitCanvas();
}

void SteppedWindow::Press(Vec2 point) {
    // The held buttons change before the event goes out, so InputWatcher counts one touch on a
    // press and none on a release.
    buttons = Qt::LeftButton;
    SendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton);
}

void SteppedWindow::Move(Vec2 point) {
    SendMouse(QEvent::MouseMove, point, Qt::NoButton);
}

void SteppedWindow::Release(Vec2 point) {
    buttons = Qt::NoButton;
    SendMouse(QEvent::MouseButtonRelease, point, Qt::LeftButton);
}

void SteppedWindow::SendMouse(QEvent::Type type, Vec2 point, Qt::MouseButton changed) {
    const QPointF at = host->Canvas().mapToScene({point.x, point.y});
    QMouseEvent event(type, at, at, at, changed, buttons, Qt::NoModifier);
    // The engine's time in milliseconds, so that Qt judges clicks by stepped time: 1.5 seconds
    // gives 1501. The added 1 keeps it above zero at the start.
    event.setTimestamp(static_cast<quint64>(Time::RealNow() * 1000) + 1);
    QCoreApplication::sendEvent(window.get(), &event);
}

void SteppedWindow::TurnWheel(Vec2 point, int notches) {
    // InputWatcher takes only the turn from a wheel event, so the move is what tells Input the
    // position.
    Move(point);
    const QPointF at = host->Canvas().mapToScene({point.x, point.y});
    QWheelEvent event(at, at, {}, {0, notches * WHEEL_NOTCH}, buttons, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.get(), &event);
}

void SteppedWindow::PressKey(int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(window.get(), &event);
    }
}

void SteppedWindow::StartGraphics() {
    auto made = std::make_unique<Graphics>();
    made->surface.create();
    if (QGuiApplication::platformName() == "offscreen" || !made->context.create() ||
        !made->context.makeCurrent(&made->surface)) {
        throw Error("a picture needs a display with OpenGL; ./dev drive supplies one");
    }
    // Kept only after success: when the setup throws, graphics stays null and the next Draw tries
    // again.
    graphics = std::move(made);
    window->setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(&graphics->context));
    control->initialize();
}

void SteppedWindow::Draw() {
    if (!graphics) {
        StartGraphics();
    }
    graphics->context.makeCurrent(&graphics->surface);
    if (!graphics->target || graphics->target->size() != window->size()) {
        graphics->target = std::make_unique<QOpenGLFramebufferObject>(window->size());
        window->setRenderTarget(
            QQuickRenderTarget::fromOpenGLTexture(graphics->target->texture(), window->size()));
    }

    SceneSnapshot::TakeDue(*window, [this] {
        Render();
        return ReadBack();
    });
    Render();
    // Waits for the drawing to finish, so that timing a Draw includes it.
    graphics->context.functions()->glFinish();
}

void SteppedWindow::Render() {
    Settle();
    control->beginFrame();
    control->sync();
    control->render();
    control->endFrame();
    // Rendering may leave another context current, or none, and the direct OpenGL calls that
    // follow need this one.
    graphics->context.makeCurrent(&graphics->surface);
}

// Into the same memory each time: a new picture of the window would be megabytes of fresh pages.
QImage SteppedWindow::ReadBack() {
    QImage& image = graphics->readBack;
    if (image.size() != window->size()) {
        image = QImage(window->size(), QImage::Format_RGBA8888_Premultiplied);
    }
    graphics->target->bind();
    graphics->context.functions()->glReadPixels(0, 0, image.width(), image.height(), GL_RGBA,
                                                GL_UNSIGNED_BYTE, image.bits());
    graphics->target->release();

    // OpenGL counts rows from the bottom.
    std::vector<uchar> row(image.bytesPerLine());
    // Swaps rows from the outside in: of five rows, 0 trades with 4 and 1 with 3, while 2 stays.
    for (int top = 0, bottom = image.height() - 1; top < bottom; ++top, --bottom) {
        std::memcpy(row.data(), image.scanLine(top), row.size());
        std::memcpy(image.scanLine(top), image.scanLine(bottom), row.size());
        std::memcpy(image.scanLine(bottom), row.data(), row.size());
    }
    // Copies of a QImage share their pixels, so if a caller still holds this one at the next read,
    // bits() allocates anew.
    return image;
}

QImage SteppedWindow::Grab() {
    for (int i = 0; i < DRAWS_PER_PICTURE; ++i) {
        Draw();
    }
    return graphics->target->toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace engine
