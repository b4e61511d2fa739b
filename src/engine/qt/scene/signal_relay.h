#pragma once

#include <QMetaMethod>
#include <QObject>

#include "engine/scene/view.h"

namespace engine {

// Passes one signal, known only at run time, to a handler. It has no Q_OBJECT: its one slot is the
// first method index that QObject leaves free.
class SignalRelay : public QObject {
public:
    SignalRelay(QObject& sender, const QMetaMethod& signal, View::SignalHandler handler);

    int qt_metacall(QMetaObject::Call call, int index, void** arguments) override;

private:
    QList<QMetaType> parameterTypes;
    View::SignalHandler handler;
};

}  // namespace engine
