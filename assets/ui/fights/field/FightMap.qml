import QtQuick
import Kit3D

// The scenery around the battlefield. Its name is that of three models: "<name>.floor", the ".end"
// that the fight is seen against, and the ".side" behind the defenders' line-up.
Node {
    id: map

    // From the top of the screen down to the horizon.
    property var sky: []
    property color haze: "transparent"
    property vector3d crowdPosition
    property bool cheering: false
    // It is not worth drawing while the camera looks the other way.
    property bool showsSide: true

    component Scenery: Prop {
        detail: 0.4
        matte: true
        outline: 1.6
        scale: Qt.vector3d(0.5, 0.5, 0.5)
        hazeFrom: 3.2
        hazeTo: 7.5
    }

    objectName: "stadiumGate"
    visible: false

    Scenery { look: map.objectName + ".floor" }
    Scenery {
        look: map.objectName + ".end"
        hazeColor: map.haze
    }
    Scenery {
        look: map.objectName + ".side"
        visible: map.showsSide
        position: Qt.vector3d(0.45, 0, -0.2)
        eulerRotation.y: -60
    }
    Scenery {
        property real beat

        look: "crowd"
        position: map.crowdPosition.plus(Qt.vector3d(0, 0.06 * Math.sin(beat), 0))
        hazeColor: map.haze

        NumberAnimation on beat {
            running: map.visible && map.cheering
            loops: Animation.Infinite
            from: 0
            to: Math.PI
            duration: 480
        }
    }
}
