import QtQuick
import Kit
import "../../shell/popups"

InfoPopup {
    title: "LEAVE THE CLUB?"
    picture: "icons/leave"
    text: "Your total contribution starts again from nothing, and you can only join one club a day."
    confirmText: "LEAVE"
    confirmColor: Theme.red
}
