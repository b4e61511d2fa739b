import QtQuick
import Kit

// A bust on a sunburst, in an ink frame. Children stand between the picture and the frame.
Rectangle {
    id: root

    default property alias content: window.data
    property alias sprite: bust.sprite
    property alias saturation: bust.saturation
    property alias sizing: bust.sizing
    property color backdrop: Theme.blue

    implicitWidth: 240
    implicitHeight: width * 260 / 240
    radius: 16
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.shaded(root.backdrop, 0.4) }
        GradientStop { position: 1; color: root.backdrop }
    }

    Item {
        id: window

        anchors.fill: parent
        anchors.margins: 4

        Sprite {
            anchors.fill: parent
            sizing: Sprite.Crop
            sprite: "ui/rays"
        }

        Sprite {
            id: bust

            anchors.fill: parent
            sizing: Sprite.Crop
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: 5
        border.color: Theme.ink
    }
}
