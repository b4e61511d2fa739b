pragma ComponentBehavior: Bound
import QtQuick
import Kit

// One city, with its centre at the origin. Only what the camera sees of it is drawn.
Item {
    id: root

    property var ground: []
    property var scenery: []

    // The view's edges move in steps, so that few moves of the camera reach the sprites' bindings.
    readonly property rect view: parent?.view ?? Qt.rect(0, 0, 0, 0)
    readonly property int step: 80
    readonly property int viewLeft: Math.floor((view.left - x) / step) * step
    readonly property int viewRight: Math.ceil((view.right - x) / step) * step
    readonly property int viewTop: Math.floor((view.top - y) / step) * step
    readonly property int viewBottom: Math.ceil((view.bottom - y) / step) * step

    // How far from the centre the buildings, their markers and the traffic reach.
    readonly property int downtown: 1100
    readonly property bool inView: viewTop < downtown && viewBottom > -downtown

    component Scenery: MapSprite {
        required property var modelData

        placement: modelData
        visible: y < root.viewBottom && y + height > root.viewTop
              && x < root.viewRight && x + width > root.viewLeft
    }

    Script.name: "CityBuildingsScript CityTraffic"
    z: y

    Item {
        Repeater {
            model: root.ground

            Scenery { z: 0 }
        }
    }

    Item {
        readonly property bool inView: root.inView

        objectName: "streets"

        Repeater {
            model: root.scenery

            Scenery {}
        }
    }

    Item {
        objectName: "markers"
        opacity: root.inView ? 1 : 0
    }
}
