import QtQuick
import Kit

Slab {
    id: root

    property alias title: heading.text
    property alias description: details.text
    property alias icon: picture.sprite
    property bool unlocked: false

    width: 824
    height: 168
    color: unlocked ? Theme.gold : Theme.plum
    glossy: false

    Well {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 120
        height: 120
        floorColor: root.unlocked ? Theme.cream : Theme.track

        Sprite {
            id: picture
            anchors.centerIn: parent
            width: 100
            saturation: root.unlocked ? 1 : 0.25
        }
    }

    Label {
        id: heading
        x: 154
        y: 18
        width: 560
        size: 40
        horizontalAlignment: Text.AlignLeft
    }

    BodyText {
        id: details
        x: 158
        y: 70
        width: 556
        height: 72
        wrap: true
        color: root.unlocked ? Theme.ink : Theme.lilac
    }

    Sprite {
        x: parent.width - width - 18
        anchors.verticalCenter: parent.verticalCenter
        width: 68
        sprite: root.unlocked ? "icons/check" : "icons/lock"
    }
}
