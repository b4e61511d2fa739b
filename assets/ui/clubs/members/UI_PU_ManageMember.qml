import QtQuick
import Kit

// A clubmate of lower rank. The title is their role.
Popup {
    component Action: GameButton {
        Script.name: "DefaultClickOnClick"
        width: 252
        height: 120
        size: 40
        opacity: interactable ? 1 : 0.3
    }

    Script.name: "PopUpPanelScript ManageCardScript"
    title: "MEMBER"
    closeName: "closeButton"

    PlayerDetails {}

    HStack {
        objectName: "managementButtons"
        spacing: 14

        Action { objectName: "kickButton"; color: Theme.red; text: "KICK" }
        Action { objectName: "demoteButton"; color: Theme.blue; text: "DEMOTE" }
        Action { objectName: "promoteButton"; text: "PROMOTE" }
    }

    VStack {
        objectName: "areYouSureKickPanel"
        visible: false

        Paragraph { text: "Kick them out of the club? Are you sure?" }

        HStack {
            Action { objectName: "cancelKickButton"; width: 370; color: Theme.blue; text: "LET THEM STAY" }
            Action { objectName: "confirmKickButton"; width: 370; color: Theme.red; text: "KICK THEM OUT" }
        }
    }
}
