#pragma once

#include <QQmlEngine>

namespace engine {

// Lets any item of a template name its components: `Script.name: "ParcelPopup"`. Several names are
// separated by blanks.
class ScriptAttachment : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Script)
    QML_UNCREATABLE("Use Script.name")
    QML_ATTACHED(engine::ScriptAttachment)
    Q_PROPERTY(QString name MEMBER name)

public:
    using QObject::QObject;

    static ScriptAttachment* qmlAttachedProperties(QObject* item) {
        return new ScriptAttachment(item);
    }

    QString name;
};

}  // namespace engine
