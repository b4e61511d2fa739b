import QtQuick
import Kit

// How many cards of one rarity to sell, and what they fetch.
Tile {
    id: row

    property int rarity
    property alias card: picture.sprite
    property bool possible: false

    function dropCard() {
        drop.restart();
    }

    objectName: "sellCards" + rarity
    Script.name: "SellCardsView"
    width: 1016
    height: 243

    Sprite {
        id: picture

        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 190

        Sprite {
            id: sold

            width: parent.width
            sprite: picture.sprite
            opacity: 0
        }
    }

    ParallelAnimation {
        id: drop

        NumberAnimation { target: sold; property: "y"; from: 0; to: 100; duration: 500 }
        NumberAnimation { target: sold; property: "opacity"; from: 1; to: 0; duration: 500 }
    }

    HStack {
        x: 214
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        IconButton { objectName: "fewerButton"; icon: "icons/minus" }

        Well {
            width: 160
            height: 100

            Label { objectName: "amountText"; anchors.fill: parent; size: 54 }
        }

        IconButton { objectName: "moreButton"; icon: "icons/plus" }
    }

    GameButton {
        objectName: "sellButton"
        x: 646
        anchors.verticalCenter: parent.verticalCenter
        width: 338
        height: 150
        size: 48
        color: row.possible ? Theme.green : Theme.steel
        caption: "SELL"
    }
}
