#include "engine/qt/qml_types.h"

#include <QQmlEngine>

#include "engine/assets/assets.h"
#include "engine/qt/script_attachment.h"

namespace engine {

void RegisterQmlTypes(QQmlEngine& qml) {
    qml.addImportPath(QString::fromStdString(Assets::Path("ui").string()));
    qmlRegisterUncreatableType<ScriptAttachment>("Engine", 1, 0, "Script", "Use Script.name");
}

}  // namespace engine
