import QtQuick
import Kit

// Says that a list could not be read, and offers another try.
VStack {
    property alias text: notice.text

    visible: false
    spacing: 24

    Sprite { width: 320; height: 240; sprite: "popups/no-connection" }
    Label { id: notice; maxWidth: 900; size: 42 }

    GameButton {
        objectName: "retryButton"
        Script.name: "DefaultClickOnClick"
        height: 112
        color: Theme.blue
        icon: "icons/refresh"
        text: "TRY AGAIN"
    }
}
