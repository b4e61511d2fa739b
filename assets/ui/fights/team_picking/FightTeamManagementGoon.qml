import QtQuick
import Kit
import "../../goons/cards"

// A goon that a tap puts into the line-up or takes out of it.
TapArea {
    id: row

    property int goonId
    // The goon ids of the five slots.
    property var lineUp: []
    property bool sideHustling: false
    readonly property int slot: lineUp.indexOf(goonId)

    width: 186
    height: 284
    bounces: true

    Rectangle {
        anchors.fill: card
        anchors.margins: -8
        visible: row.slot >= 0
        radius: 26
        color: Theme.green
    }
    GoonCard {
        id: card

        x: 23
        y: 16
        width: 140
        nameBelow: true
        nameWidth: row.width - 6
        opacity: row.sideHustling ? 0.5 : 1
    }
    Badge {
        anchors.right: parent.right
        visible: row.slot >= 0
        color: Theme.green
        size: 40
        text: row.slot + 1
        textName: "containsIconText"
    }
    Sprite {
        objectName: "sideHustling"
        anchors.horizontalCenter: card.horizontalCenter
        y: 50
        width: 120
        visible: row.sideHustling
        sprite: "icons/hustle"
    }
}
