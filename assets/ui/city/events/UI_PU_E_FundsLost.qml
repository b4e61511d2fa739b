import QtQuick
import Kit

EventPopup {
    title: "FUNDS LOST"
    picture: "popups/funds-lost"
    story: "Somebody has had a hand in the till."
    bad: true

    EventFigure {
        icon: "icons/cash"
        textColor: Theme.red
    }

    GameButton {
        objectName: "confirmButton"
        width: 440
        text: "TYPICAL"
    }
}
