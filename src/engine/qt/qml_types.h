#pragma once

class QQmlEngine;

namespace engine {

// Makes the engine's own items (`import Engine`) and image providers known to `qml`.
void RegisterQmlTypes(QQmlEngine& qml);

}  // namespace engine
