import QtQuick
import Kit
import "../emblem"

// An emblem before turning rays in one of its club's colours.
Well {
    id: root

    property color tone: Theme.blue
    property real emblemSize: Math.min(width, height) - 30

    floorColor: Qt.tint(tone, Qt.alpha(Theme.steel, 0.35))
    border.width: 5

    Item {
        anchors.fill: parent
        anchors.margins: 9
        clip: true

        Rays {
            anchors.centerIn: parent
            width: Math.max(root.width, root.height) * 1.3
            opacity: 0.75
        }
    }

    ClubEmblem {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 3
        width: root.emblemSize
    }
}
