import QtQuick
import QtQuick3D

// A soft disc, flat on the ground unless turned: a shadow, a pool of light, a puff of smoke.
Model {
    id: blob

    property real radius: 0.65
    property color tint: "#88180c28"
    // The share of the radius at which it begins to fade.
    property real core: 0.55
    readonly property real sourceRadius: 50

    source: "#Rectangle"
    eulerRotation.x: -90
    scale: Qt.vector3d(radius / sourceRadius, radius / sourceRadius, 1)
    materials: CustomMaterial {
        property vector4d tint: Qt.vector4d(blob.tint.r, blob.tint.g, blob.tint.b, blob.tint.a)
        property real core: blob.core

        shadingMode: CustomMaterial.Unshaded
        sourceBlend: CustomMaterial.One
        destinationBlend: CustomMaterial.OneMinusSrcAlpha
        vertexShader: "../../shaders/blob.vert"
        fragmentShader: "../../shaders/blob.frag"
    }
}
