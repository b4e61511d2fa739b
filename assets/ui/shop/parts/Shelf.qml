import QtQuick
import Kit

// Something for sale: its name, its picture, how much it is and its price.
TapArea {
    id: root

    property string title
    property string sprite
    property color tone: Theme.blue
    property string amountIcon
    property string amount
    property string priceText
    property alias priceColor: tag.color

    width: 332
    height: 560
    bounces: true

    Tile {
        anchors.fill: parent

        Label {
            x: 10
            y: 20
            width: parent.width - 2 * x
            size: 40
            text: root.title
        }

        Showcase {
            x: 12
            y: 70
            width: parent.width - 2 * x
            height: 276
            floorColor: root.tone
            sprite: root.sprite
        }

        Amount {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 354
            icon: root.amountIcon
            text: root.amount
            color: Theme.lime
        }

        PriceTag {
            id: tag

            x: 12
            y: parent.height - height - 12
            width: parent.width - 2 * x
            text: root.priceText
        }
    }
}
