import QtQuick
import QtQuick3D

// Colours are vectors here, because a `color` would reach the shader converted to linear light.
CustomMaterial {
    property vector3d rimLight: Qt.vector3d(0.34, 0.22, 0.12)
    property vector4d outlineTint
    property real outlineSwell: 0
    property vector3d hazeTint
    property real hazeAmount: 0
    property real hazeFrom: 0
    property real hazeTo: 1

    shadingMode: CustomMaterial.Unshaded
    vertexShader: "../../shaders/toon_prop.vert"
    fragmentShader: "../../shaders/toon.frag"
}
