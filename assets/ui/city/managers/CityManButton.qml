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
    height: 108
    visible: false
    bounces: true

    GameButton {
        objectName: "cityCaption"
        x: parent.width + 8
        y: 16
        width: 216
        height: 78
        size: 34
        icon: "icons/cash"

        CashPuff {
            id: cashPuff

            anchors.centerIn: parent
        }
    }

    Slab {
        anchors.fill: parent
        radius: width / 2
        lip: 0
        color: Theme.track
        glossy: false
    }

    Sprite {
        anchors.centerIn: parent
        width: 106
        sprite: "ui/ring"
        tint: Theme.gold
        fillMethod: Sprite.Radial
        fill: root.progress
    }

    Sprite {
        anchors.centerIn: parent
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
}
