import QtQuick
import Kit
import "../../shell/popups"

InfoPopup {
    title: "THAT'S THE LOT!"
    picture: "safes/gold"
    text: "You've had all of today's free safes. If tomorrow is too far off, the store never shuts."
    confirmText: "THANKS!"
}
