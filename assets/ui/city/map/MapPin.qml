import QtQuick
import Kit

// A round sign that points down at a building, with its middle at the origin. The ring around its
// picture fills clockwise.
Item {
    id: root

    property alias icon: picture.sprite
    property alias iconSaturation: picture.saturation
    property alias ringColor: ring.tint
    property alias progress: ring.fill
    property alias text: caption.text
    property alias captionColor: caption.color
    property alias beckons: rays.visible

    x: -64
    y: -64
    width: 128
    height: 150

    Rays {
        id: rays

        anchors.centerIn: ring
        width: 280
        glowing: false
        visible: false
    }

    Sprite {
        width: 128
        height: 168
        sprite: "ui/bubble"
    }

    Sprite {
        id: ring

        width: 128
        sprite: "ui/ring"
        tint: Theme.gold
        fillMethod: Sprite.Radial
    }

    Sprite {
        id: picture

        anchors.centerIn: ring
        width: 74
    }

    Badge {
        id: caption

        anchors.horizontalCenter: parent.horizontalCenter
        y: 98
        height: 50
        visible: text !== ""
        size: 30
        color: Theme.navy
    }
}
