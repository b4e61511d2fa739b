import QtQuick
import Kit
import "../../shop/adverts"

EventPopup {
    id: root

    property int owned

    title: "SHUT DOWN!"
    picture: "popups/building-shutdown"
    story: "The police have taped off the door. It earns nothing until it reopens."
    bad: true

    EventFigure {
        icon: "icons/hourglass"
        textName: "timer"
    }

    HStack {
        spacing: 30

        RemedyButton {
            objectName: "confirmButton"
            width: 390
            text: "REOPEN"
            icon: "consumables/building-resume"
            owned: root.owned
        }

        WatchAdButton {
            objectName: "watchAdButton"
            width: 360
        }
    }
}
