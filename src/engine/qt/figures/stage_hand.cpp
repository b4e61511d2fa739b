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
    }
    if (canDraw && (change == ItemSceneChange || change == ItemVisibleHasChanged)) {
        polish();
    }
}

void StageHand::updatePolish() {
    if (canDraw && isVisible()) {
        const auto* scene = parentItem()->property("scene").value<QObject*>();
        PropGeometry::PrepareAll(qobject_cast<const QQuick3DObject*>(scene));
    }
}

}  // namespace engine
