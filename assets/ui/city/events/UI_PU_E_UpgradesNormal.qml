import QtQuick
import Kit

EventPopup {
    title: "FULL PRICE AGAIN"
    picture: "popups/upgrades-normal"
    story: "The builder reckons that you are even. Upgrades cost what they did."

    GameButton {
        objectName: "confirmButton"
        width: 440
        text: "OK"
    }
}
