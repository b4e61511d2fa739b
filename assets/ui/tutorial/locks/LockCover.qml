import QtQuick
import Kit

// A shade with a padlock, which fills its parent and takes its taps.
Item {
    id: root

    property alias caption: badge.text
    property alias radius: shade.radius
    property real lockSize: Math.min(120, 0.5 * height)

    anchors.fill: parent
    visible: false

    Blocker {}

    Rectangle {
        id: shade

        anchors.fill: parent
        radius: Theme.radius
        color: Qt.alpha(Theme.ink, 0.68)
    }

    VStack {
        anchors.centerIn: parent
        spacing: -6

        Sprite {
            width: root.lockSize
            sprite: "icons/lock"
        }

        Badge {
            id: badge

            visible: text !== ""
            color: Theme.plum
        }
    }
}
