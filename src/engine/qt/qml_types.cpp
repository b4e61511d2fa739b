#include "engine/qt/qml_types.h"

#include <QQmlEngine>

#include "engine/assets/assets.h"
#include "engine/qt/figures/figure_types.h"
#include "engine/qt/items/curtain.h"
#include "engine/qt/items/halo_item.h"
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
    qmlRegisterUncreatableType<ScriptAttachment>("Engine", 1, 0, "Script", "Use Script.name");
    qmlRegisterType<RichLabel>("Engine", 1, 0, "RichLabel");
    qmlRegisterType<SlabItem>("Engine", 1, 0, "SlabItem");
    qmlRegisterType<SpriteItem>("Engine", 1, 0, "SpriteItem");
    qmlRegisterType<HaloItem>("Engine", 1, 0, "HaloItem");
    qmlRegisterType<SceneSnapshot>("Engine", 1, 0, "SceneSnapshot");
    qmlRegisterType<Curtain>("Engine", 1, 0, "Curtain");
    qmlRegisterType<PressGate>("Engine", 1, 0, "PressGate");
}

}  // namespace engine
