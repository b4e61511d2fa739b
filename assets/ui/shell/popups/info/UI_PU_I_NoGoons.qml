import QtQuick
import Kit
import ".."

InfoPopup {
    title: "NO GOONS"
    color: Theme.red
    picture: "icons/add-goon"
    text: "You can't start a fight on your own. Put at least one goon in your team."
}
