import QtQuick
import Kit

// Covers the whole game, which is no longer being saved.
Blur {
    Script.name: "PopUpPanelScript"
    z: 10

    Popup {
        title: "BACK TO KICK-OFF"
        picture: "popups/update"

        Paragraph { text: "The tutorial has changed with this update, so it starts again from the top." }
        GameButton { objectName: "confirmButton"; text: "RESTART" }
    }
}
