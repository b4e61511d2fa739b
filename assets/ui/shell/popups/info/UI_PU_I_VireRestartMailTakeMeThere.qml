import QtQuick
import Kit

// Points to the letters that Torchtown itself sends, and goes there.
Popup {
    Script.name: "PopUpPanelScript"
    title: "LETTERS FROM TOWN HALL"
    picture: "icons/mail"
    pictureSize: 260
    closeName: "closeButton"

    Paragraph {
        text: "Fresh starts, gifts and apologies from the people who run Torchtown come by post. They wait in your mail, under TORCHTOWN."
    }

    GameButton {
        objectName: "confirmButton"
        Script.name: "TakeMeThereSystemMail"
        width: 440
        color: Theme.gold
        text: "TAKE ME THERE"
    }
}
