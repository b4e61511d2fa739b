import QtQuick
import Kit

// One of a goon's four equipment slots.
TapArea {
    id: slot

    property string emptyIcon
    property string picture
    property int rarity
    property alias levelText: level.text
    property bool itemAvailable: false

    width: 176
    height: 186
    bounces: true

    Slab {
        anchors.fill: parent
        color: slot.picture ? Theme.rarities[slot.rarity].frame : Theme.plum
        radius: 32
        lip: 10
        glossy: false

        Well {
            anchors.fill: parent
            anchors.margins: 8
            floorColor: slot.picture ? Theme.rarities[slot.rarity].backdrop : Theme.track
            border.width: 4
        }

        Sprite {
            anchors.centerIn: parent
            width: slot.picture ? 148 : 100
            sprite: slot.picture || slot.emptyIcon
            saturation: slot.picture ? 1 : 0
            opacity: slot.picture ? 1 : 0.5
        }
    }

    Badge {
        id: level

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.bottom
        anchors.verticalCenterOffset: -6
        visible: text !== ""
        color: Theme.shaded(Theme.rarities[slot.rarity].frame, 0.3)
        size: 26
    }

    Badge {
        x: slot.width - 42
        y: -12
        visible: slot.itemAvailable
        color: Theme.green
        text: "+"
    }
}
