import QtQuick
import Kit

// Something that the player keeps in the hideout, with a badge that counts it.
TapArea {
    id: root

    property string title
    property string sprite
    property bool stocked: false

    width: 246
    height: 286
    bounces: true

    Tile {
        anchors.fill: parent
        color: root.stocked ? Theme.cream : Theme.plum

        Glow {
            anchors.centerIn: picture
            width: 250
            visible: root.stocked
            tint: Theme.gold
        }

        Sprite {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 172
            sprite: root.sprite
            saturation: root.stocked ? 1 : 0.45
        }

        Label {
            x: 8
            // Three lines, so that the longest safe names keep their size.
            y: 178
            width: parent.width - 2 * x
            height: 98
            size: Theme.captionSize
            wrap: true
            text: root.title
            color: root.stocked ? Theme.white : Theme.lilac
        }
    }

    Badge {
        objectName: "count"
        anchors.right: parent.right
        anchors.rightMargin: -6
        y: -10
        size: 42
    }
}
