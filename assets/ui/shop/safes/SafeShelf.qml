import QtQuick
import Kit
import "../parts"

// A kind of safe in the store.
TapArea {
    id: root

    property string safe: "BronzeSafe"
    property string blurb
    property string title
    property string sprite
    property color tone: Theme.blue
    property string price

    objectName: "Buy" + safe
    Script.name: "BuySafeScript"
    width: 508
    height: 254
    bounces: true

    Tile {
        anchors.fill: parent

        Showcase {
            x: 10
            y: 10
            width: 206
            height: parent.height - 2 * y
            floorColor: root.tone
            sprite: root.sprite
        }

        Label {
            x: 224
            y: 10
            width: 264
            height: 64
            size: 34
            wrap: true
            text: root.title
        }

        BodyText {
            x: 224
            y: 74
            width: 264
            height: 62
            size: 26
            wrap: true
            horizontalAlignment: Text.AlignHCenter
            text: root.blurb
        }

        PriceTag {
            x: 228
            y: 140
            width: 256
            height: 82
            text: root.price
        }
    }
}
