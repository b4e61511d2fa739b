import QtQuick
import Kit
import "../cards"

// A card of the collection, with room around it for its ornaments.
TapArea {
    Script.name: "StuffListHolderScript"
    width: 340
    height: 476
    bounces: true

    CollectibleCard {
        objectName: "card"
        Script.name: "GoonIconController ItemIconController"
        x: 32
        y: 40
        width: 276
    }
}
