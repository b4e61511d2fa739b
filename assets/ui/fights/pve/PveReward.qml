import QtQuick
import Kit

// What a sublevel pays: the picture of a `safe`, or else a number of `torches`.
Slab {
    id: root

    property string safe
    property string torches
    property bool dimmed
    property bool glowing

    color: Theme.gold
    radius: 22
    lip: 8
    glossy: false

    Loader {
        anchors.centerIn: parent
        active: root.glowing
        // The loaded part reads this file's ids, which the linter cannot follow there.
        // qmllint disable unqualified
        sourceComponent: Rays {
            width: root.width * 1.3
        }
        // qmllint enable unqualified
    }

    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.safe ? 0 : -4
        width: parent.height * (root.safe ? 1 : 0.78)
        sprite: root.safe || "icons/torch"
        saturation: root.dimmed ? 0.2 : 1
    }

    Label {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.04
        width: parent.width
        size: Math.round(20 + root.height * 0.12)
        text: root.torches
    }
}
