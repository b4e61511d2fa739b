#pragma once

#include <QObject>
#include <QQuickItem>

class QTouchEvent;

namespace engine {

// Tells Input what happens in a window, without taking anything from its items. A mouse stands in
// for a finger, its wheel for a pinch, and the space bar for a shake.
class InputWatcher : public QObject {
public:
    explicit InputWatcher(QQuickItem& canvas);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReportPointer(QPointF scenePoint, int touchCount) const;
    void ReportTouch(const QTouchEvent& touch) const;

    QQuickItem& canvas;
};

}  // namespace engine
