import QtQuick
import Kit
import "../../core/content"

// One mail. A small one has no rewards.
Tile {
    id: root

    property bool small: false

    Script.name: "MailHolder"
    width: 1016
    height: column.height + 72

    Sprite { x: 18; y: 16; width: 120; sprite: root.small ? "icons/mail" : "icons/gift" }
    InfoButton { objectName: "infoButton"; Script.name: "DefaultClickOnClick"; x: 906; y: 18 }

    VStack {
        id: column

        anchors.horizontalCenter: parent.horizontalCenter
        y: 22
        spacing: 18

        Item {
            width: 960
            height: message.y + Math.max(44, message.height)

            Label {
                objectName: "titleText"
                x: 136
                width: 736
                height: 64
                size: 48
                horizontalAlignment: Text.AlignLeft
            }

            BodyText { id: message; objectName: "messageText"; x: 138; y: 74; width: 810; size: 32; wrap: true }
        }

        Well {
            width: 960
            height: 306
            visible: !root.small
            floorColor: Theme.plum

            HStack {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 26
                spacing: 34

                ContentCell { width: 196 }
                ContentCell { width: 196 }
                ContentCell { width: 196 }
                ContentCell { width: 196 }
            }
        }

        GameButton {
            objectName: "mainButton"
            Script.name: "DefaultClickOnClick"
            height: root.small ? 96 : 120
            color: root.small ? Theme.blue : Theme.green
            text: root.small ? "GOT IT" : "CLAIM"
        }
    }
}
