/*
 * Keeps two file-wide lists of bare pointers: the snapshots that exist and those waiting for a
 * picture. Being shown, entering a window, changing size or a call to RetakeAll puts a snapshot in
 * the waiting list, and TakeDue later empties that list for one window. Take then culls what lies
 * in front, has the window drawn, and crops and shrinks the result. The picture waits in the item
 * until updatePaintNode turns it into a texture.
 */
#include "engine/qt/items/scene_snapshot.h"

#include <private/qquickitem_p.h>

#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <algorithm>

namespace engine {
namespace {

std::vector<SceneSnapshot*> allSnapshots;

// The snapshots that were shown since their window last drew.
std::vector<SceneSnapshot*> dueSnapshots;

}  // namespace

SceneSnapshot::SceneSnapshot(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    allSnapshots.push_back(this);
}

// Both lists hold plain pointers, so a snapshot must leave both here or RetakeAll and TakeDue
// would follow a dangling one.
SceneSnapshot::~SceneSnapshot() {
    std::erase(allSnapshots, this);
    std::erase(dueSnapshots, this);
}

void SceneSnapshot::RetakeAll(const QQuickWindow& window) {
    for (SceneSnapshot* snapshot : allSnapshots) {
        if (snapshot->window() == &window && snapshot->isVisible()) {
            snapshot->MarkDue();
        }
    }
}

void SceneSnapshot::TakeDue(QQuickWindow& window, const std::function<QImage()>& draw) {
    std::vector<SceneSnapshot*> due;
    // Moves this window's snapshots to a local list before any drawing, so one marked due while
    // draw runs joins the shared list and waits for the next call.
    std::erase_if(dueSnapshots, [&](SceneSnapshot* snapshot) {
        const bool isHere = snapshot->window() == &window;
        if (isHere) {
            due.push_back(snapshot);
        }
        return isHere;
    });
    for (SceneSnapshot* snapshot : due) {
        // A hidden or empty snapshot leaves the list without a picture; showing or resizing it
        // marks it again.
        if (snapshot->isVisible() && snapshot->width() > 0 && snapshot->height() > 0) {
            snapshot->Take(draw);
        }
    }
}

std::vector<QQuickItem*> SceneSnapshot::ItemsInFront(QQuickItem& from) {
    std::vector<QQuickItem*> inFront;
    if (from.isVisible()) {
        inFront.push_back(&from);
    }
    // Climbs to the root, adding the later siblings at each level. With A, B and C under the root
    // and from inside B, the list gets from, its later siblings and C, while A and B stay in the
    // picture.
    for (QQuickItem* item = &from; QQuickItem* parent = item->parentItem(); item = parent) {
        const QList<QQuickItem*> siblings = QQuickItemPrivate::get(parent)->paintOrderChildItems();
        for (auto later = std::find(siblings.begin(), siblings.end(), item) + 1;
             later < siblings.end(); ++later) {
            if ((*later)->isVisible()) {
                inFront.push_back(*later);
            }
        }
    }
    return inFront;
}

void SceneSnapshot::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if ((change == ItemVisibleHasChanged && data.boolValue) ||
        (change == ItemSceneChange && data.window)) {
        MarkDue();
    }
}

void SceneSnapshot::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        MarkDue();
    }
}

void SceneSnapshot::MarkDue() {
    if (std::ranges::find(dueSnapshots, this) == dueSnapshots.end()) {
        dueSnapshots.push_back(this);
    }
}

// The window is drawn with the items in front culled, as views cull rows that are out of sight:
// they keep their properties, and nothing that watches them hears of it.
void SceneSnapshot::Take(const std::function<QImage()>& draw) {
    std::vector<QQuickItemPrivate*> culled;
    for (QQuickItem* item : ItemsInFront(front ? *front : *this)) {
        QQuickItemPrivate* hidden = QQuickItemPrivate::get(item);
        // Items that were culled already are not recorded, so a view's hidden rows stay hidden
        // afterwards.
        if (!hidden->culled) {
            hidden->setCulled(true);
            culled.push_back(hidden);
        }
    }
    const QImage screen = draw();
    // Culling is undone before the null check, or a failed drawing would leave these items
    // invisible. On failure the earlier picture stays.
    for (QQuickItemPrivate* hidden : culled) {
        hidden->setCulled(false);
    }
    if (screen.isNull()) {
        return;
    }

    // A 1920 pixel image of a window 1280 wide gives 1.5, so an area at x 100 and 300 wide covers
    // pixels 150 to 600.
    const qreal pixelsAPoint = qreal(screen.width()) / std::max(1, window()->width());
    const QRectF area = mapRectToScene(boundingRect());
    const QRect pixels = QRectF(area.topLeft() * pixelsAPoint, area.size() * pixelsAPoint)
                             .toAlignedRect()
                             .intersected(screen.rect());
    const int side = std::max(1, shrink);
    // The target is measured in the item's own units: 300 wide with a shrink of 4 gives 75 pixels.
    picture = (pixels == screen.rect() ? screen : screen.copy(pixels))
                  .scaled(std::max(1, qCeil(width() / side)), std::max(1, qCeil(height() / side)),
                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    isPictureNew = true;
    update();
}

QSGNode* SceneSnapshot::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGSimpleTextureNode*>(oldNode);
    if (std::exchange(isPictureNew, false)) {
        // There is no node before the first picture. The node owns its texture, so setting a new
        // one frees the last.
        if (!node) {
            node = new QSGSimpleTextureNode;
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Linear);
        }
        node->setTexture(window()->createTextureFromImage(picture));
        picture = QImage();
    }
    if (node) {
        node->setRect(boundingRect());
    }
    return node;
}

}  // namespace engine
