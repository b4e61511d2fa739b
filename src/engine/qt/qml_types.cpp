#include "engine/qt/qml_types.h"

#include <QQmlEngine>

#include "engine/assets/assets.h"
#include "engine/qt/figures/figure_types.h"
#include "engine/qt/items/curtain.h"
#include "engine/qt/items/halo_item.h"
#include "engine/qt/items/picture_item.h"
#include "engine/qt/items/press_gate.h"
#include "engine/qt/items/rich_label.h"
#include "engine/qt/items/scene_snapshot.h"
#include "engine/qt/items/slab_item.h"
#include "engine/qt/items/sprite_item.h"
#include "engine/qt/script_attachment.h"

namespace engine {

void RegisterQmlTypes(QQmlEngine& qml) {
    qml.addImportPath(QString::fromStdString(Assets::Path("ui").string()));
    RegisterFigureTypes(qml);
    // Each type's name and whether a template may make one are given beside its class, where the
    // build also reads them to describe the module to the templates' linter.
    qmlRegisterTypesAndRevisions<ScriptAttachment, PictureItem, RichLabel, SlabItem, SpriteItem,
                                 HaloItem, SceneSnapshot, Curtain, PressGate>("Engine", 1);
}

}  // namespace engine
