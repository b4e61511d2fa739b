import QtQuick
import Kit

// A crew's badge, which slides in from its own side of the screen.
Item {
    id: root

    property alias icon: picture.sprite
    property color color: Theme.navy
    property real from: 400

    width: 170
    height: 170
    visible: false
    onVisibleChanged: slideIn.restart()
    transform: Translate {
        NumberAnimation on x {
            id: slideIn

            running: false
            from: root.from
            to: 0
            duration: 500
        }
    }

    Slab {
        anchors.fill: parent
        radius: width / 2
        color: root.color

        Sprite {
            id: picture

            anchors.centerIn: parent
            width: 116
        }
    }
}
