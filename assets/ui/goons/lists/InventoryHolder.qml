import QtQuick
import Kit
import "../cards"

// An item of the inventory. Its card leads to its own screen.
TapArea {
    id: row

    property alias itemName: title.text
    property string wearer
    property alias damage: damageStat.text
    property alias armor: armorStat.text
    property alias critical: criticalStat.text
    property alias health: healthStat.text
    property alias cash: cashStat.text

    Script.name: "InventoryHolderScript"
    width: 1016
    height: 320

    Tile {
        anchors.fill: parent

        TapArea {
            objectName: "openItemButton"
            x: 30
            y: 20
            width: 172
            height: 256
            bounces: true

            ItemCard { objectName: "card"; width: parent.width }
        }

        Label {
            id: title

            x: 240
            y: 28
            width: 730
            size: 46
            horizontalAlignment: Text.AlignLeft
        }

        Well {
            x: 236
            y: 88
            width: 444
            height: 190

            Amount { id: damageStat; x: 16; y: 12; size: 38; icon: "icons/damage" }
            Amount { id: healthStat; x: 226; y: 12; size: 38; icon: "icons/health" }
            Amount { id: armorStat; x: 16; y: 72; size: 38; icon: "icons/armor" }
            Amount { id: criticalStat; x: 226; y: 72; size: 38; icon: "icons/critical" }
            Label { id: cashStat; y: 130; width: parent.width; height: 52; size: 38; color: Theme.lime }
        }

        BodyText {
            x: 700
            y: 88
            width: 286
            height: 66
            wrap: true
            horizontalAlignment: Text.AlignHCenter
            text: row.wearer ? "Worn by " + row.wearer : "Nobody wears it"
        }

        GameButton {
            objectName: "chooseButton"
            x: 700
            y: 164
            width: 286
            height: 114
            size: 42
            color: row.wearer ? Theme.red : Theme.green
            text: row.wearer ? "UNEQUIP" : "EQUIP"
        }
    }
}
