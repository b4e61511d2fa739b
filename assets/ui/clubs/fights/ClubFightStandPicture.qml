import QtQuick
import Kit

// A stand in its owner's colour. Set only the width.
Item {
    id: root

    property color ownerColor: Theme.white
    property bool isMainNode: false

    implicitHeight: width * 0.75

    Sprite { anchors.fill: parent; sprite: "stadium/stand"; tint: root.ownerColor }
    Sprite { anchors.fill: parent; sprite: "stadium/stand-crowd" }

    Sprite {
        x: root.width * (root.isMainNode ? 0.35 : 0.08)
        y: root.width * (root.isMainNode ? -0.13 : -0.15)
        width: root.width * 0.3
        sprite: root.isMainNode ? "icons/crown" : "stadium/flag"
        tint: root.isMainNode ? "white" : root.ownerColor
    }
}
