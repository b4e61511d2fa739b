import QtQuick
import Kit
import "../cards"

// A goon that can be picked for a team.
TapArea {
    id: row

    property bool chosen: false
    property alias power: powerLabel.text

    Script.name: "TeamManagementGoonScript"
    width: 236
    height: 420
    bounces: true

    GoonCard {
        objectName: "card"
        x: 14
        y: 22
        width: 208

        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.margins: -16
            visible: row.chosen
            radius: 48
            color: Theme.green
            border.width: 5
            border.color: Theme.lime
        }
    }

    Amount {
        id: powerLabel

        anchors.horizontalCenter: parent.horizontalCenter
        y: 356
        icon: "icons/power"
        size: 32
    }

    Sprite {
        x: 136
        y: -8
        width: 110
        visible: row.chosen
        sprite: "icons/check"
    }
}
