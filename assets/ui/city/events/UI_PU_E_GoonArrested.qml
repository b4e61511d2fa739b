import QtQuick
import Kit
import "../../shop/adverts"

EventPopup {
    id: root

    property int owned

    title: "ARRESTED!"
    picture: "popups/goon-arrested"
    story: "Caught in the act! Cooling off in the cells:"
    bad: true
    extras: EventGoon {}

    Label {
        objectName: "goonName"
        width: 780
        size: 48
    }

    EventFigure {
        icon: "icons/hourglass"
        textName: "timer"
    }

    HStack {
        spacing: 30

        RemedyButton {
            objectName: "confirmButton"
            width: 390
            text: "BAIL OUT"
            icon: "consumables/bailout"
            owned: root.owned
        }

        WatchAdButton {
            objectName: "watchAdButton"
            width: 360
        }
    }
}
