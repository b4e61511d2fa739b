import QtQuick
import Kit
import ".."

InfoPopup {
    title: "INVITE ONLY"
    color: Theme.red
    picture: "icons/lock"
    text: "Your name's not on the list. This club only takes players it has invited."
}
