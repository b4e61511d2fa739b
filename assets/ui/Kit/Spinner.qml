import QtQuick
import Kit

// A bouncing football that says the game is waiting for something.
Item {
    id: root

    property real time

    implicitWidth: 120
    implicitHeight: width * 1.5

    NumberAnimation on time {
        running: root.visible
        from: 0
        to: 1
        duration: 1400
        loops: Animation.Infinite
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: root.width * 0.7
        height: root.width * 0.14
        radius: height / 2
        scale: 1 - 0.4 * ball.lift
        color: Theme.shadow
    }

    Sprite {
        id: ball

        readonly property real lift: Math.abs(Math.sin(2 * Math.PI * root.time))

        y: (root.height - height) * (1 - lift)
        width: root.width
        rotation: 360 * root.time
        sprite: "icons/football"
    }
}
