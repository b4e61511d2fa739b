import QtQuick
import Kit
import ".."

InfoPopup {
    title: "NOT ENOUGH POINTS"
    color: Theme.red
    picture: "piles/contribution"
    text: "You need more contribution points for that. Earn them by doing your bit for the "
        + "club."
}
