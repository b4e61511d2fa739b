import QtQuick
import Kit

// Welcomes the player to a new place. Its children are the gifts that come beside the diamonds.
Popup {
    default property alias gifts: row.data
    property alias text: body.text
    property alias confirmText: confirm.text

    Script.name: "PopUpPanelScript"
    festive: true
    picture: "popups/new-city"

    content: [
        Label {
            objectName: "texts"
            maxWidth: 780
            size: 72
            color: Theme.gold
        },
        Paragraph { id: body },
        HStack {
            id: row

            spacing: 20

            WelcomeGift {
                icon: "piles/diamonds-2"
                textName: "texts"
            }
        },
        GameButton {
            id: confirm

            objectName: "confirmButton"
            width: 480
            text: "LET'S GO!"
        }
    ]
}
