import QtQuick
import QtQuick3D

// Unless it is moved, it frames one figure that stands on the origin.
PerspectiveCamera {
    position: Qt.vector3d(0, 1, 4)
    fieldOfView: 40
    clipNear: 0.3
    clipFar: 100
}
