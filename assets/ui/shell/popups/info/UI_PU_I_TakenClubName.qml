import QtQuick
import Kit
import ".."

InfoPopup {
    title: "NAME TAKEN"
    color: Theme.red
    picture: "icons/edit"
    text: "Another club already sings that name. Think of a different one."
}
