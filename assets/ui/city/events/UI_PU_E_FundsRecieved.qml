import QtQuick
import Kit

EventPopup {
    title: "WINDFALL!"
    picture: "popups/funds-received"
    story: "A bag fell off the back of a van, and nobody has asked after it."

    EventFigure {
        icon: "icons/cash"
        textColor: Theme.lime
    }

    GameButton {
        objectName: "confirmButton"
        width: 440
        text: "LOVELY"
    }
}
