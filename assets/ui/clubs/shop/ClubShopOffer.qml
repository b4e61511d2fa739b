import QtQuick
import Kit
import "../../core/content"

// One offer of the club shop. The whole card buys it.
TapArea {
    id: root

    property bool forEveryone: false

    Script.name: "ClubShopContentView DefaultClickOnClick"
    width: 326
    height: 460
    bounces: true

    Tile {
        anchors.fill: parent
        color: root.forEveryone ? Theme.lit(Theme.gold, 0.45) : Theme.cream

        ContentCell {
            objectName: "content"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            width: 236
        }

        Slab {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 336
            width: 276
            height: 92
            lip: 8
            color: Theme.gold

            Amount { anchors.centerIn: parent; size: 42; icon: "icons/contribution"; textName: "priceText" }
        }
    }

    Sprite { x: -10; y: -16; width: 96; visible: root.forEveryone; sprite: "icons/gift" }
}
