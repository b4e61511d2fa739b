import QtQuick
import Kit
import "../../shell/popups"
import "../members"

// Finds a player to invite to the club.
Item {
    component Status: VStack {
        property alias picture: icon.sprite
        property alias text: words.text

        anchors.centerIn: parent
        spacing: 24

        Sprite { id: icon; width: 220 }
        Paragraph { id: words }
    }

    Script.name: "PopUpPanelScript SearchPlayerScript"
    anchors.fill: parent

    Popup {
        title: "INVITE A PLAYER"
        closeName: "closeButton"
        spacing: 22

        HStack {
            spacing: 12

            InputField { objectName: "playerField"; width: 520; characterLimit: 20; placeholder: "Name or id" }

            GameButton {
                objectName: "searchButton"
                Script.name: "DefaultClickOnClick"
                width: 252
                height: 106
                size: 42
                color: Theme.gold
                text: "SEARCH"
            }
        }

        Item {
            width: 784
            height: 476

            Status { objectName: "prompt"; picture: "icons/add-member"; text: "Spell the name exactly as they do." }
            Status { objectName: "searchingText"; visible: false; picture: "icons/search"; text: "Asking around..." }
            Status { objectName: "notFoundText"; visible: false; picture: "icons/unknown-goon"; text: "Nobody has heard of that player." }
            PlayerDetails { y: 10; visible: false }
        }

        BodyText {
            objectName: "errorText"
            width: 784
            height: 70
            size: 30
            wrap: true
            color: Theme.red
            horizontalAlignment: Text.AlignHCenter
        }

        GameButton {
            objectName: "sendInviteButton"
            Script.name: "DefaultClickOnClick"
            width: 480
            icon: "icons/add-member"
            text: "INVITE"
        }
    }

    ScenePopup {
        objectName: "inviteSentPopUp"
        closedBy: ["okButton"]

        Popup {
            objectName: "panel"
            title: "INVITE SENT!"
            picture: "icons/mail"
            pictureSize: 260

            Paragraph { text: "It is waiting in their inbox." }
            GameButton { objectName: "okButton"; width: 440; text: "OK" }
        }
    }
}
