/*
 * Filters the events of the canvas's window and reports them to Input as a pointer, a pinch or an
 * acceleration. Pointer positions are mapped from the scene into the canvas's own coordinates on
 * the way. eventFilter sorts by event type, and touches go through ReportTouch, which ends in the
 * same ReportPointer as the mouse.
 */
#include "engine/qt/window/input_watcher.h"

#include <QQuickWindow>

#include "engine/input/input.h"

namespace engine {
namespace {

// One notch of a wheel, 120 eighths of a degree, counts as a pinch of 120 design units.
constexpr float PINCH_PER_WHEEL_UNIT = 1;
constexpr Vec3 SHAKE = {6, 0, 0};

}  // namespace

InputWatcher::InputWatcher(QQuickItem& canvas) : canvas(canvas) {
    canvas.window()->installEventFilter(this);
}

bool InputWatcher::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            const auto& mouse = static_cast<QMouseEvent&>(*event);
            // Qt also makes mouse events out of touches; those are skipped because ReportTouch
            // reports the finger itself.
            if (mouse.deviceType() != QInputDevice::DeviceType::TouchScreen) {
                ReportPointer(mouse.scenePosition(),
                              mouse.buttons().testFlag(Qt::LeftButton) ? 1 : 0);
            }
            break;
        }
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            ReportTouch(static_cast<QTouchEvent&>(*event));
            break;
        case QEvent::TouchCancel:
            Input::ReportPointer(Input::Position(), 0);
            break;
        case QEvent::Wheel:
            Input::ReportPinch(static_cast<QWheelEvent&>(*event).angleDelta().y() *
                               PINCH_PER_WHEEL_UNIT);
            break;
        case QEvent::KeyPress: {
            const QQuickItem* focused = canvas.window()->activeFocusItem();
            // A space typed into a text field is text, not a shake.
            const bool typing =
                focused && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
            if (static_cast<QKeyEvent&>(*event).key() == Qt::Key_Space && !typing) {
                Input::ReportAcceleration(SHAKE);
            }
            break;
        }
        default:
            break;
    }
    // False passes the event on, so the window's items still receive it.
    return false;
}

void InputWatcher::ReportPointer(QPointF scenePoint, int touchCount) const {
    const QPointF point = canvas.mapFromScene(scenePoint);
    Input::ReportPointer({static_cast<float>(point.x()), static_cast<float>(point.y())},
                         touchCount);
}

void InputWatcher::ReportTouch(const QTouchEvent& touch) const {
    QList<QEventPoint> fingers = touch.points();
    fingers.removeIf(
        [](const QEventPoint& finger) { return finger.state() == QEventPoint::Released; });
    // When the last finger lifts, the list is empty, and its final position is reported with a
    // count of 0.
    const QEventPoint& leading = fingers.isEmpty() ? touch.points().first() : fingers.first();
    ReportPointer(leading.scenePosition(), static_cast<int>(fingers.size()));

    if (fingers.size() == 2 && !touch.isBeginEvent()) {
        const qreal now = QLineF(fingers[0].scenePosition(), fingers[1].scenePosition()).length();
        const qreal before =
            QLineF(fingers[0].sceneLastPosition(), fingers[1].sceneLastPosition()).length();
        // Dividing by the scale turns pixels into design units: at a scale of 0.5, fingers going
        // from 100 to 130 apart pinch by 60.
        Input::ReportPinch(static_cast<float>((now - before) / canvas.scale()));
    }
}

}  // namespace engine
