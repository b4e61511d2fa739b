import QtQuick
import Kit
import "../../clubs/emblem"
import "../scores"

// A player in a list. `leftInset` and `rightInset` leave room for what the list adds.
Tile {
    id: root

    property real leftInset: 0
    property real rightInset: 0

    width: 1016
    height: 196

    Portrait {
        id: face

        x: root.leftInset + 12
        anchors.verticalCenter: parent.verticalCenter
        width: 136

        Sprite { objectName: "profilePicture"; anchors.fill: parent; sizing: Sprite.Crop }
    }

    Sprite {
        objectName: "clubRankIcon"
        x: face.x + face.width - 42
        y: face.y + face.height - 50
        width: 60
    }

    Item {
        id: details

        anchors.fill: parent
        anchors.leftMargin: face.x + face.width + 26
        anchors.rightMargin: root.rightInset + 16

        Label {
            objectName: "usernameText"
            y: 8
            width: parent.width - 130
            height: 56
            size: 44
            horizontalAlignment: Text.AlignLeft
        }

        Rectangle {
            x: parent.width - 116
            y: 16
            width: 62
            height: 48
            color: Theme.ink
            radius: 4

            Sprite { objectName: "countryFlag"; anchors.fill: parent; anchors.margins: 3 }
            BodyText { objectName: "countryText"; x: 68; width: 52; height: parent.height }
        }

        Row {
            objectName: "club"
            y: 64
            spacing: 8

            ClubEmblem { y: -2; width: 44 }
            BodyText { objectName: "clubNameText"; width: details.width - 60; height: 40; size: 30 }
        }

        Amount { y: 108; size: 36; icon: "icons/rating"; textName: "mmrText" }
        Amount { x: 190; y: 108; size: 36; icon: "icons/power"; textName: "goonPowerText" }

        WonDrewLost {
            anchors.right: parent.right
            y: 110
            height: 50
            maxWidth: parent.width - 400
        }
    }
}
