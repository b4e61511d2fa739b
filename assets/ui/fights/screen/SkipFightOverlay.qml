import QtQuick
import Kit

// Covers the field for the second that a skipped fight takes.
Rectangle {
    id: overlay

    anchors.fill: parent
    visible: false
    color: Theme.scrim

    Blocker {}

    VStack {
        anchors.centerIn: parent
        spacing: 36

        Sprite { width: 280; sprite: "icons/fights" }
        Label { text: "SORTING IT OUT..."; size: Theme.headingSize }
        ProgressBar {
            width: 640
            height: 60
            fillColor: Theme.gold

            NumberAnimation on value { running: overlay.visible; from: 0; to: 1; duration: 1000 }
        }
    }
}
