import QtQuick
import Kit
import "../emblem"

// The chat: two rooms, and a line to write in that stays above the keyboard.
Menu {
    id: root

    property bool globalChatIsOpen: false
    property real keyboardHeight: 0
    property alias sendText: sendLabel.text

    component RoomTab: Tab {
        Script.name: "DefaultClickOnClick"
        width: 400
        height: 116
        size: 46
        color: selected ? Theme.green : Theme.plum
    }

    component Welcome: Label {
        objectName: "welcomeText"
        maxWidth: 1000
        size: 42
        lineSpacing: 1.25
    }

    Script.name: "ClubChatMenu"
    headerHeight: 176
    closeName: "closeButton"
    header: HStack {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -60
        anchors.verticalCenterOffset: 10

        RoomTab { objectName: "clubButton"; icon: "icons/clubs"; text: "CLUB"; selected: !root.globalChatIsOpen }
        RoomTab { objectName: "globalButton"; icon: "icons/globe"; text: "GLOBAL"; selected: root.globalChatIsOpen }
    }

    Item {
        width: parent.width
        height: inputArea.y

        ClubChatRoom {
            objectName: "clubChatMenu"

            ClubEmblem { width: 280 }
            Welcome {}
        }

        ClubChatRoom {
            objectName: "globalChatMenu"

            Sprite { width: 220; sprite: "icons/globe" }
            Welcome { text: "EVERY FAN IN THE WORLD CAN HEAR YOU\n<color=#FFB800>KEEP IT FRIENDLY</color>" }
        }
    }

    Slab {
        id: inputArea

        x: -outline
        y: parent.height - height + 30 - Math.max(0, root.keyboardHeight - root.bottomInset)
        width: parent.width + 2 * outline
        height: field.height + 92
        radius: 0
        color: Theme.navy
        glossy: false

        InputField {
            id: field

            objectName: "messageInputField"
            x: Theme.margin
            y: 20
            width: parent.width - send.width - 3 * Theme.margin
            height: Math.max(116, textHeight + 44)
            wrap: true
            characterLimit: 200
            placeholder: "Say something..."
        }

        GameButton {
            id: send

            objectName: "sendMessageButton"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.bottom: field.bottom
            width: 290
            height: 116

            Label {
                id: sendLabel

                anchors.fill: parent
                anchors.margins: 12
                anchors.bottomMargin: 20
                size: 44
                wrap: true
            }
        }
    }

    Backdrop {
        objectName: "noClub"
        visible: false

        Popup {
            title: "NO CLUB YET"
            picture: "icons/clubs"
            animated: false

            Paragraph { text: "This room is for clubmates only. Find yourself some." }

            GameButton {
                objectName: "findAClubButton"
                Script.name: "DefaultClickOnClick"
                width: 480
                text: "FIND A CLUB"
            }
        }
    }
}
