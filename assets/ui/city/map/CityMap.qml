import QtQuick
import Kit

// The county's cities, under the camera that moves and scales them.
Rectangle {
    id: root

    property color asphalt: Theme.asphalt

    objectName: "CityCamera"
    Script.name: "CameraScript ClickManager ShakeDetector"
    anchors.fill: parent
    color: asphalt

    Item {
        // The screen in the world's own units.
        readonly property rect view: Qt.rect(-x / scale, -y / scale, root.width / scale, root.height / scale)

        objectName: "world"
        transformOrigin: Item.TopLeft
    }
}
