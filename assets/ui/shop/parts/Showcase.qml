import QtQuick
import Kit

// A picture on a coloured sunburst.
Well {
    id: root

    property alias sprite: picture.sprite
    property alias pictureName: picture.objectName
    default property alias content: picture.data

    border.width: 5

    Sprite {
        anchors.fill: parent
        anchors.margins: 8
        sizing: Sprite.Crop
        sprite: "ui/rays"
        opacity: 0.7
    }

    Sprite {
        id: picture

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 3
        width: Math.round(Math.min(root.width, root.height) * 0.92)
    }
}
