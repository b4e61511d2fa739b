import QtQuick
import Kit
import "../../clubs/members"

// A player who asks to join the club.
Popup {
    Script.name: "PopUpPanelScript"
    title: "WANTS TO JOIN"
    closeName: "closeButton"

    PlayerDetails {}

    HStack {
        GameButton {
            objectName: "rejectButton"
            Script.name: "BackClickOnClick"
            width: 320
            color: Theme.red
            text: "REFUSE"
        }

        GameButton { objectName: "confirmButton"; text: "ACCEPT" }
    }
}
