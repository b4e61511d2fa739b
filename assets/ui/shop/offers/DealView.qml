pragma ComponentBehavior: Bound
import QtQuick
import Kit
import "../../core/content"

// The rewards of one deal above its price. However many they are, they share its width.
Well {
    id: root

    property int count: 1
    property bool bought: false
    property real buttonHeight: 104
    readonly property real largestTile: 200
    readonly property real tileWidth: Math.floor(Math.min(largestTile, (width - 20) / Math.max(1, count) - row.spacing))
    property Component tile: ContentCell { width: root.tileWidth }

    Script.name: "SpecialOfferHolder"
    implicitWidth: 640
    height: largestTile + buttonHeight + 130

    Row {
        id: row

        objectName: "tiles"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24 + (root.largestTile - root.tileWidth) / 2
        spacing: 18
        opacity: root.bought ? 0.5 : 1
    }

    GameButton {
        id: buy

        property string priceText: "BUY"

        objectName: "buyButton"
        Script.name: "IAPButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 16
        width: Math.min(3.8 * height, parent.width - 32)
        height: root.buttonHeight
        text: root.bought ? "" : priceText
    }

    Slab {
        anchors.fill: buy
        visible: root.bought
        radius: buy.radius
        color: Theme.blue

        Label { anchors.centerIn: parent; width: parent.width - 24; text: "PURCHASED" }
    }

    InfoButton {
        objectName: "infoButton"
        x: -14
        y: -14
        width: 64
    }
}
