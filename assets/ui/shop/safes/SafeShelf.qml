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

        // Two lines of a long name stay readable; the blurb gives way to them.
        Label {
            x: 224
            y: 8
            width: 264
            height: 78
            size: 34
            minSize: 26
            wrap: true
            text: root.title
        }

        BodyText {
            x: 224
            y: 84
            width: 264
            height: 64
            size: 26
            wrap: true
            horizontalAlignment: Text.AlignHCenter
            text: root.blurb
        }

        PriceTag {
            x: 228
            y: 150
            width: 256
            height: 82
            text: root.price
        }
    }
}
