import QtQuick
import Kit

// Covers everything while the server cannot be reached.
Item {
    anchors.fill: parent
    z: 30
    Script.name: "ConnectionChecker"

    Blur {
        objectName: "popup"
        visible: false
        Script.name: "ConnectionCheckerTimer"

        Popup {
            title: "NO CONNECTION"
            color: Theme.red
            picture: "popups/no-connection"

            Paragraph { text: "We've lost touch with the town. Check your connection, and we'll carry straight on." }
            Spinner { width: 80 }
        }
    }
}
