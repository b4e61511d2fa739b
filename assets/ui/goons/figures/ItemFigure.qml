import QtQuick
import Kit3D

// An item by itself, floating over the podium.
Prop {
    y: 1.15
    scale: Qt.vector3d(0.95, 0.95, 0.95)
    exhibit: true
}
