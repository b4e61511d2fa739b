import QtQuick
import Kit

// Chooses the hustle of one rarity, and shows how far it has come.
TapArea {
    id: root

    property int rarity
    property bool selected
    property real progress

    objectName: "rarityButton"
    width: 246
    height: 132
    bounces: true

    Slab {
        anchors.fill: parent
        color: root.selected ? Theme.rarities[root.rarity].frame : Theme.plum

        Label {
            x: 8
            y: 8
            width: parent.width - 2 * x
            height: 52
            color: root.selected ? Theme.white : Theme.lilac
            text: root.text
        }

        ProgressBar {
            x: 16
            y: 64
            width: parent.width - 2 * x
            height: 32
            value: root.progress
        }
    }
}
