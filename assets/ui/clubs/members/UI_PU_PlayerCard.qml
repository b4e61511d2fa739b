import QtQuick
import Kit

// Another player, to look at.
Popup {
    Script.name: "PopUpPanelScript"
    title: "PLAYER"
    closeName: "closeButton"

    PlayerDetails {}

    GameButton {
        objectName: "confirmButton"
        width: 340
        height: 108
        size: 42
        color: Theme.red
        icon: "icons/report"
        text: "REPORT"
    }
}
