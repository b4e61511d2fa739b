import QtQuick
import Kit
import ".."

InfoPopup {
    title: "NAME YOUR CLUB"
    color: Theme.red
    picture: "icons/edit"
    text: "The terraces need something to chant. Give your club a name first."
}
