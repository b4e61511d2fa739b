#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "engine/time/time.h"

namespace engine {

// Lets a template read the game's time, which stands still at a time scale of 0.
class GameClock : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE double now() const { return Time::Now(); }
};

}  // namespace engine
