/*
 * Lists the visible items of a Qt Quick tree in painting order and tests points against them, so
 * that of several items under a point the one painted last is found first. ItemsAt and
 * PointerTargets both start from VisibleItems, turn the point from root's coordinates into the
 * scene's and keep what IsHit accepts. PointerTargets walks the tree and filters it once, in its
 * constructor, so one made before items were added, hidden or restacked gives stale answers.
 */
#include "engine/qt/scene/item_tree.h"

#include <private/qquickitem_p.h>

namespace engine {
namespace {

// Children with a negative z are painted beneath their parent and go in before it: with children
// at z -1, 0 and 2 the order is -1, the item, 0, 2. A hidden item takes its whole subtree out.
void CollectVisible(QQuickItem& item, std::vector<QQuickItem*>& items) {
    if (!item.isVisible()) {
        return;
    }
    const QList<QQuickItem*> children = QQuickItemPrivate::get(&item)->paintOrderChildItems();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) {
        CollectVisible(**child, items);
    }
    items.push_back(&item);
    for (; child != children.end(); ++child) {
        CollectVisible(**child, items);
    }
}

// The point is mapped into the item's own coordinates, so rotation and scale count. An item
// without area covers nothing.
bool Covers(const QQuickItem& item, QPointF scenePoint) {
    return !item.size().isEmpty() && item.contains(item.mapFromScene(scenePoint));
}

// A MouseArea has an `enabled` of its own besides the item's.
bool TakesPresses(const QQuickItem& item) {
    return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && item.isEnabled() &&
           item.property("enabled").toBool();
}

bool IsHit(const QQuickItem& item, QPointF scenePoint) {
    if (!Covers(item, scenePoint)) {
        return false;
    }
    // A clipping ancestor hides whatever lies outside it, so the point must be inside each of
    // those too, even the ones above the root of the search.
    for (const QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip() && !Covers(*outer, scenePoint)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<QQuickItem*> VisibleItems(QQuickItem& root) {
    std::vector<QQuickItem*> items;
    CollectVisible(root, items);
    return items;
}

std::vector<QQuickItem*> ItemsAt(QQuickItem& root, QPointF point) {
    const QPointF scenePoint = root.mapToScene(point);
    std::vector<QQuickItem*> items = VisibleItems(root);
    std::erase_if(items,
                  [scenePoint](const QQuickItem* item) { return !IsHit(*item, scenePoint); });
    std::ranges::reverse(items);
    return items;
}

QQuickItem* PointerTargetAt(QQuickItem& root, QPointF point) {
    return PointerTargets(root).At(point);
}

PointerTargets::PointerTargets(QQuickItem& root) : root(root), takers(VisibleItems(root)) {
    std::erase_if(takers, [](const QQuickItem* item) { return !TakesPresses(*item); });
    std::ranges::reverse(takers);
}

QQuickItem* PointerTargets::At(QPointF point) const {
    const QPointF scenePoint = root.mapToScene(point);
    const auto found = std::ranges::find_if(
        takers, [scenePoint](const QQuickItem* item) { return IsHit(*item, scenePoint); });
    return found == takers.end() ? nullptr : *found;
}

}  // namespace engine
