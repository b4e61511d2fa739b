import QtQuick
import Kit
import ".."

InfoPopup {
    title: "CLUB IS FULL"
    color: Theme.red
    picture: "icons/team"
    text: "Every seat on the coach is taken. Someone has to leave before anyone else can "
        + "join."
}
