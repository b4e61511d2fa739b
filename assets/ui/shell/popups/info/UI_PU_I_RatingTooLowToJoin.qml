import QtQuick
import Kit
import ".."

InfoPopup {
    title: "RATING TOO LOW"
    color: Theme.red
    picture: "icons/rating"
    text: "This club only takes fighters with a higher rating. Win some more fights and knock "
        + "again."
}
