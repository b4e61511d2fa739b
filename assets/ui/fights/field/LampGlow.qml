import QtQuick
import Kit3D

// The halo of a light, upright.
Blob {
    eulerRotation.x: -25
    radius: 0.42
    core: 0.05
    tint: "#99ffe08a"
}
