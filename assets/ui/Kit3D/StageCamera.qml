import QtQuick3D

// Unless it is moved, it frames one figure that stands on the origin.
PerspectiveCamera {
    y: 1
    z: 4
    fieldOfView: 44
    clipNear: 0.3
    clipFar: 100
}
