import QtQuick
import Kit
import "../../shell/popups"

InfoPopup {
    title: "RETREAT?"
    color: Theme.red
    picture: "icons/leave"
    text: "Leg it now and your rating stays as it is, but you win nothing and the charge is gone."
    confirmText: "RETREAT"
    confirmColor: Theme.red
}
