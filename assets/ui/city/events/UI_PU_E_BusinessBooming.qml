import QtQuick
import Kit

EventPopup {
    title: "BUSINESS BOOM!"
    picture: "popups/business-booming"
    story: "The queue goes round the block. Takings are up for a few minutes, as long as your goon stays."

    EventFigure {
        icon: "icons/cash"
        textColor: Theme.lime
    }

    GameButton {
        objectName: "confirmButton"
        width: 440
        text: "CASH IN"
    }
}
