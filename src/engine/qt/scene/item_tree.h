#pragma once

#include <QQuickItem>
#include <vector>

namespace engine {

// The visible items below `root` in the order in which they are painted, the topmost last.
std::vector<QQuickItem*> VisibleItems(QQuickItem& root);

// Those of them that lie under a point of `root` and are not clipped away there, the topmost first.
std::vector<QQuickItem*> ItemsAt(QQuickItem& root, QPointF point);

// The item that a press at that point would go to, if any.
QQuickItem* PointerTargetAt(QQuickItem& root, QPointF point);

// The same for many points, while the items stay as they are.
class PointerTargets {
public:
    explicit PointerTargets(QQuickItem& root);

    QQuickItem* At(QPointF point) const;

private:
    QQuickItem& root;
    std::vector<QQuickItem*> takers;  // The topmost first.
};

}  // namespace engine
