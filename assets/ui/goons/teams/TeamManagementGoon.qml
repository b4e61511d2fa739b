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
        opacity: row.chosen ? 0.45 : 1
    }

    Amount {
        id: powerLabel

        anchors.horizontalCenter: parent.horizontalCenter
        y: 356
        icon: "icons/power"
        size: 32
    }

    Sprite {
        x: 53
        y: 80
        width: 130
        visible: row.chosen
        sprite: "icons/check"
    }
}
