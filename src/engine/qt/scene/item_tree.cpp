#include "engine/qt/scene/item_tree.h"

#include <private/qquickitem_p.h>

namespace engine {
namespace {

// Calls `visit` for an item and its visible descendants in paint order, unless `enter` declines.
template <class Enter, class Visit>
void Walk(QQuickItem& item, const Enter& enter, const Visit& visit) {
    if (!item.isVisible() || !enter(item)) {
        return;
    }
    const QList<QQuickItem*> children = QQuickItemPrivate::get(&item)->paintOrderChildItems();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) {
        Walk(**child, enter, visit);
    }
    visit(item);
    for (; child != children.end(); ++child) {
        Walk(**child, enter, visit);
    }
}

bool Covers(const QQuickItem& item, QPointF scenePoint) {
    return !item.size().isEmpty() && item.contains(item.mapFromScene(scenePoint));
}

// A MouseArea has an `enabled` of its own besides the item's.
bool TakesPresses(const QQuickItem& item) {
    return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && item.isEnabled() &&
           item.property("enabled").toBool();
}

template <class Wanted>
std::vector<QQuickItem*> Under(QQuickItem& root, QPointF point, const Wanted& wanted) {
    const QPointF scenePoint = root.mapToScene(point);
    std::vector<QQuickItem*> items;
    Walk(
        root, [&](const QQuickItem& item) { return !item.clip() || Covers(item, scenePoint); },
        [&](QQuickItem& item) {
            if (wanted(item) && Covers(item, scenePoint)) {
                items.push_back(&item);
            }
        });
    std::ranges::reverse(items);
    return items;
}

bool Always(const QQuickItem&) {
    return true;
}

}  // namespace

std::vector<QQuickItem*> VisibleItems(QQuickItem& root) {
    std::vector<QQuickItem*> items;
    Walk(root, Always, [&items](QQuickItem& item) { items.push_back(&item); });
    return items;
}

std::vector<QQuickItem*> ItemsAt(QQuickItem& root, QPointF point) {
    return Under(root, point, Always);
}

QQuickItem* PointerTargetAt(QQuickItem& root, QPointF point) {
    const std::vector<QQuickItem*> takers = Under(root, point, TakesPresses);
    return takers.empty() ? nullptr : takers.front();
}

}  // namespace engine
