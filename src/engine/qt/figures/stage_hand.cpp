#include "engine/qt/figures/stage_hand.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

#include "engine/qt/figures/prop_geometry.h"

namespace engine {
namespace {

// The window's own context may belong to another thread, or not exist yet.
bool AskWhetherOpenGlIsAccelerated() {
    QOpenGLContext* const previous = QOpenGLContext::currentContext();
    QSurface* const previousSurface = previous ? previous->surface() : nullptr;

    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) {
        return false;
    }
    const QByteArray renderer(
        reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    context.doneCurrent();
    if (previous) {
        previous->makeCurrent(previousSurface);
    }
    return !renderer.contains("llvmpipe") && !renderer.contains("softpipe") &&
           !renderer.contains("SwiftShader");
}

bool IsAccelerated(QSGRendererInterface::GraphicsApi api) {
    if (api != QSGRendererInterface::OpenGL) {
        return QSGRendererInterface::isApiRhiBased(api);
    }
    static const bool answer = AskWhetherOpenGlIsAccelerated();
    return answer;
}

}  // namespace

void StageHand::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window) {
        const auto api = data.window->rendererInterface()->graphicsApi();
        canDraw = QSGRendererInterface::isApiRhiBased(api);
        accelerated = IsAccelerated(api);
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
