import QtQuick
import Kit
import ".."

InfoPopup {
    title: "ALREADY IN A CLUB"
    color: Theme.red
    picture: "icons/clubs"
    text: "Nobody wears two scarves. Leave your club before you join another."
}
