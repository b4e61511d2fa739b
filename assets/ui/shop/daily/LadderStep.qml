import QtQuick
import Kit

// One step of a ladder: its reward above its stretch of the track. The next one hops.
Item {
    id: root

    property bool taken
    property bool next
    property string sprite
    property string text
    property color tone: Theme.gold
    property real hop

    height: 140
    z: next ? 1 : 0

    NumberAnimation on hop {
        running: root.next && root.visible
        from: 0
        to: Math.PI
        duration: 650
        loops: Animation.Infinite
    }

    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14 - (root.next ? 8 + 14 * Math.sin(root.hop) : 0)
        width: root.next ? 104 : 88
        scale: root.taken ? 0.7 : 1
        sprite: root.taken ? "icons/check" : root.sprite

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 26
            text: root.taken ? "" : root.text
        }
    }

    Slab {
        x: 1
        y: 112
        width: parent.width - 2 * x
        height: 30
        radius: 12
        outline: 4
        lip: 3
        color: root.tone
    }
}
