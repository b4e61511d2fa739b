#pragma once

class QQmlEngine;

namespace engine {

// Registers what the Kit3D module is built on, and the "figure" image provider.
void RegisterFigureTypes(QQmlEngine& qml);

}  // namespace engine
