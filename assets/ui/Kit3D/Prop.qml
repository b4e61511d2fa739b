import Engine
import QtQuick
import QtQuick3D

// Parts from assets/models merged into one rigid mesh: scenery, or an item on show.
Node {
    id: prop

    property alias look: mesh.look
    property alias detail: mesh.detail
    property alias outline: mesh.outline
    // Shows an item by itself: turned to its best side, centred, and scaled to a radius of 1.
    property alias exhibit: mesh.exhibit
    // No rim light and no gloss, which is quicker to draw.
    property bool matte: false

    // Fades towards `hazeColor`, by up to its alpha, between two distances along the world's -Z.
    property color hazeColor: "transparent"
    property real hazeFrom: 2
    property real hazeTo: 7

    Model {
        readonly property PropGeometry shape: PropGeometry {
            id: mesh
            node: prop
        }

        visible: mesh.ready
        scale: Qt.vector3d(mesh.unit, mesh.unit, mesh.unit)
        // Qt cannot measure a geometry that is still empty.
        geometry: mesh.ready ? mesh : null
        materials: ToonMaterial {
            fragmentShader: prop.matte ? "../../shaders/toon_matte.frag" : "../../shaders/toon.frag"
            hazeTint: Qt.vector3d(prop.hazeColor.r, prop.hazeColor.g, prop.hazeColor.b)
            hazeAmount: prop.hazeColor.a
            hazeFrom: prop.hazeFrom
            hazeTo: prop.hazeTo
        }
    }
}
