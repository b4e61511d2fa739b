#include "engine/qt/figures/stage_hand.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

#include "engine/qt/figures/prop_geometry.h"

namespace engine {
namespace {

bool IsDrawnByAGraphicsCard(QOpenGLContext& context) {
    const QByteArray renderer(
        reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    return !renderer.contains("llvmpipe") && !renderer.contains("softpipe") &&
           !renderer.contains("SwiftShader");
}

// A context that is current on this thread is the window's, and asking it is free. Otherwise the
// window's own may belong to another thread, or not exist yet, and a context of our own takes a
// good part of a tenth of a second to make.
bool AskWhetherOpenGlIsAccelerated() {
    QOpenGLContext* const previous = QOpenGLContext::currentContext();
    if (previous) {
        return IsDrawnByAGraphicsCard(*previous);
    }

    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) {
        return false;
    }
    const bool answer = IsDrawnByAGraphicsCard(context);
    context.doneCurrent();
    return answer;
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
        // A view that is asked to draw and cannot would warn. One that has never been shown is
        // left out: Qt would make its renderer and its scene's resources all the same.
        parentItem()->setFlag(ItemHasContents, canDraw && isVisible());
        emit canDrawChanged();
        connect(data.window, &QQuickWindow::sceneGraphInitialized, this,
                &StageHand::prepareNextFrame, Qt::UniqueConnection);
    }
    if (canDraw && change == ItemVisibleHasChanged && data.boolValue) {
        parentItem()->setFlag(ItemHasContents);
        parentItem()->update();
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
