pragma ComponentBehavior: Bound
import QtQuick
import Kit

// How many duplicate cards of each rarity the player holds.
Item {
    id: strip

    objectName: "duplicateCards"
    Script.name: "DuplicateCardsView"
    implicitWidth: 1032
    implicitHeight: 100

    Repeater {
        model: 4

        Well {
            required property int index

            objectName: "counter" + index
            x: 20 + index * (strip.width - 110) / 4
            y: 16
            width: (strip.width - 110) / 4 - 34
            height: 70
            floorColor: Theme.night
            border.width: 5

            Sprite {
                objectName: "duplicatesCard"
                x: -28
                y: -16
                width: 100
            }

            Label {
                objectName: "duplicatesText"
                x: 66
                width: parent.width - x - 10
                height: parent.height
                size: 42
            }
        }
    }

    InfoButton {
        objectName: "duplicatesInfoButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 84
    }
}
