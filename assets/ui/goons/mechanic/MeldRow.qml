pragma ComponentBehavior: Bound
import QtQuick
import Kit
import "../screens"

// Five cards of one rarity, the one that they make, and the button that melds them.
Tile {
    id: row

    property int rarityYouWillGet

    width: 1016
    height: 330

    Repeater {
        model: 5

        Sprite {
            required property int index

            x: 16 + 34 * index
            y: 82 + 5 * Math.abs(index - 2)
            width: 140
            rotation: 7 * (index - 2)
            sprite: button.extraIcon
        }
    }

    Glow {
        anchors.centerIn: prize
        width: 380
    }

    Sprite {
        x: 284
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        sprite: "icons/arrow-right"
    }

    Sprite {
        id: prize

        x: 334
        anchors.verticalCenter: parent.verticalCenter
        width: 210
        sprite: button.result

        NumberAnimation on scale {
            id: bounce

            running: false
            from: 1.5
            to: 1
            duration: 500
            easing.type: Easing.OutBack
        }
    }

    HoldButton {
        id: button

        readonly property int rarityYouWillGet: row.rarityYouWillGet
        property bool possible: false
        property string result

        function flash() {
            bounce.restart();
        }

        objectName: "meldButton" + rarityYouWillGet
        Script.name: "MeldButton"
        x: 540
        anchors.verticalCenter: parent.verticalCenter
        width: 446
        color: possible ? Theme.green : Theme.steel
        shining: possible
        caption: "MELD"
        hint: "HOLD TO MELD"
    }
}
