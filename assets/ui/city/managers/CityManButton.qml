import QtQuick
import Kit
import "../visuals"

// One city's post: its manager, his countdown and the cash that he has gathered.
TapArea {
    id: root

    property int workplaceId
    property string manager
    property real progress

    function puff(count: int) {
        cashPuff.burst(count);
    }

    Script.name: "CityScript CityManButtonScript"
    width: 108
    height: manager ? 160 : 108
    visible: false
    bounces: true

    Slab {
        id: disc

        width: 108
        height: 108
        radius: width / 2
        lip: 0
        color: Theme.track
        glossy: false
    }

    Sprite {
        anchors.centerIn: disc
        width: 106
        sprite: "ui/ring"
        tint: Theme.gold
        fillMethod: Sprite.Radial
        fill: root.progress
    }

    Sprite {
        anchors.centerIn: disc
        width: root.manager ? 78 : 56
        sprite: root.manager || "icons/plus"
    }

    Badge {
        x: -10
        y: -8
        size: 26
        color: Theme.navy
        text: root.workplaceId + 1
    }

    GameButton {
        objectName: "cityCaption"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 94
        width: 148
        height: 68
        size: 28

        CashParticleEffect {
            id: cashPuff

            anchors.centerIn: parent
        }
    }
}
