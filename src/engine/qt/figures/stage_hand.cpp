#include "engine/qt/figures/stage_hand.h"

#include <QQuickWindow>

#include "engine/qt/figures/prop_geometry.h"

namespace engine {

void StageHand::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window) {
        const auto api = data.window->rendererInterface()->graphicsApi();
        canDraw = QSGRendererInterface::isApiRhiBased(api);
        // A view that is asked to draw and cannot would warn.
        parentItem()->setFlag(ItemHasContents, canDraw);
        emit canDrawChanged();
        connect(data.window, &QQuickWindow::sceneGraphInitialized, this,
                &StageHand::prepareNextFrame, Qt::UniqueConnection);
    }
    if (canDraw && (change == ItemSceneChange || change == ItemVisibleHasChanged)) {
        polish();
    }
}

void StageHand::updatePolish() {
    // A test's window starts its graphics only when it is asked for a picture.
    if (canDraw && isVisible() && window()->isSceneGraphInitialized()) {
        const auto* scene = parentItem()->property("scene").value<QObject*>();
        PropGeometry::PrepareAll(qobject_cast<const QQuick3DObject*>(scene));
    }
}

}  // namespace engine
