import QtQuick
import Kit

// A popup on the system overlay, where there is no blur to set it off from the game.
Popup {
    id: root

    Rectangle {
        parent: root
        anchors.fill: parent
        z: -1
        color: Theme.night
        opacity: 0.8
    }
}
