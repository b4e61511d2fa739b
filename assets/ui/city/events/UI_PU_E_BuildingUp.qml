import QtQuick
import Kit

EventPopup {
    title: "OPEN AGAIN!"
    picture: "popups/building-up"
    story: "The tape is off and the tills are ringing."

    GameButton {
        objectName: "confirmButton"
        width: 440
        text: "BACK TO WORK"
    }
}
