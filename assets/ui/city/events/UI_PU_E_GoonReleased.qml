import QtQuick
import Kit

EventPopup {
    title: "RELEASED!"
    picture: "popups/goon-released"
    story: "Out of the cells, and none the wiser:"
    extras: EventGoon {}

    Label {
        objectName: "goonName"
        width: 780
        size: 48
    }

    GameButton {
        objectName: "confirmButton"
        width: 440
        text: "WELCOME BACK"
    }
}
