import QtQuick
import Kit

EventPopup {
    title: "BACK TO NORMAL"
    picture: "popups/business-normal"
    story: "The rush is over, and takings are what they were."

    GameButton {
        objectName: "confirmButton"
        width: 440
        text: "OK"
    }
}
