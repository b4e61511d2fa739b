import QtQuick
import Kit

// A warm pool of light. It is soft, so a small picture is enough at any size.
Item {
    property alias tint: light.tint

    implicitWidth: 600
    implicitHeight: width

    Sprite {
        id: light

        anchors.centerIn: parent
        width: 96
        scale: parent.width / width
        sprite: "ui/glow"
    }
}
