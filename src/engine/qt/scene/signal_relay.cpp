/*
 * Turns each emission of a signal into a list of Values for the handler: the constructor records
 * the parameter types and connects by method index, and qt_metacall answers that index by hand.
 */
#include "engine/qt/scene/signal_relay.h"

#include "engine/qt/scene/variants.h"

namespace engine {

SignalRelay::SignalRelay(QObject& sender, const QMetaMethod& signal, View::SignalHandler handler)
    : handler(std::move(handler)) {
    for (int i = 0; i < signal.parameterCount(); ++i) {
        parameterTypes.append(signal.parameterMetaType(i));
    }
    QMetaObject::connect(&sender, signal.methodIndex(), this,
                         QObject::staticMetaObject.methodCount());
}

int SignalRelay::qt_metacall(QMetaObject::Call call, int index, void** arguments) {
    // QObject handles its own indexes and subtracts their number from the rest, so the relay's
    // slot arrives as 0.
    index = QObject::qt_metacall(call, index, arguments);
    if (index != 0 || call != QMetaObject::InvokeMetaMethod) {
        return index;
    }

    // The first entry is the place for a result.
    Value::List values;
    for (const QMetaType& type : parameterTypes) {
        const void* argument = *++arguments;
        // A QVariant parameter is read as it is; wrapping it again would hide its real type from
        // FromVariant.
        const bool isVariant = type == QMetaType::fromType<QVariant>();
        values.push_back(FromVariant(isVariant ? *static_cast<const QVariant*>(argument)
                                               : QVariant(type, argument)));
    }
    handler(values);
    return -1;
}

}  // namespace engine
