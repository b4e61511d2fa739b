#pragma once

#include <QQmlEngine>

namespace engine {

// Lets any item of a template name its components: `Script.name: "ParcelPopup"`. Several names are
// separated by blanks.
class ScriptAttachment : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name)
    QML_ATTACHED(ScriptAttachment)

public:
    using QObject::QObject;

    static ScriptAttachment* qmlAttachedProperties(QObject* item) {
        return new ScriptAttachment(item);
    }

    QString name;
};

}  // namespace engine
