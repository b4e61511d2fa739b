#include "engine/qt/figures/stage_hand.h"

#include <QQuickWindow>

#include "engine/qt/figures/prop_geometry.h"

namespace engine {

void StageHand::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange) {
        return;
    }
    disconnect(frames);
    if (!data.window) {
        return;
    }
    // The software renderer, which runs where there is no display, cannot draw 3D and would warn.
    if (!QSGRendererInterface::isApiRhiBased(data.window->rendererInterface()->graphicsApi())) {
        parentItem()->setFlag(ItemHasContents, false);
        return;
    }
    frames = connect(data.window, &QQuickWindow::afterAnimating, this, &StageHand::PrepareFrame);
}

void StageHand::PrepareFrame() {
    if (!isVisible()) {
        return;
    }
    const auto* scene = parentItem()->property("scene").value<QObject*>();
    if (PropGeometry::PrepareAll(qobject_cast<const QQuick3DObject*>(scene))) {
        window()->update();
    }
}

}  // namespace engine
