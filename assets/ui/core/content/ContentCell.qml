import QtQuick
import Kit

// One reward: its picture with the amount on a ribbon, and its name. Set only the width.
Item {
    id: root

    // The amount's centre, as a share of the picture.
    property point textPosition: Qt.point(0.5, 0.85)
    property alias nameColor: name.color

    Script.name: "ContentHolder"
    implicitWidth: 240
    implicitHeight: width + 76

    Slab {
        width: root.width
        height: width
        lip: 8
        color: Theme.gold
        glossy: false

        Sprite {
            objectName: "background"
            anchors.fill: parent
            anchors.margins: 12
            sizing: Sprite.Crop
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 8
            radius: 16
            color: "transparent"
            border.width: 6
            border.color: Theme.ink
        }
    }

    Sprite {
        objectName: "contentTypeImage"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.width * 0.08
        width: Math.round(root.width * 0.9)

        Label {
            objectName: "amountText"
            x: parent.width * root.textPosition.x - width / 2
            y: parent.height * root.textPosition.y - height / 2
            width: parent.width * 0.8
            // The sign before the amount is lettered at seven tenths of it, and no smaller than 26.
            size: Math.max(38, Math.round(root.width * 0.19))
            minSize: 38
        }
    }

    Label {
        id: name

        objectName: "contentTypeText"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width + 16
        height: 68
        size: Theme.captionSize
        wrap: true
    }
}
