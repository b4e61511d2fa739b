import QtQuick
import Kit

// A button that pays for watching an advert. `Script.name` chooses the reward and the text.
GameButton {
    id: root

    // Milliseconds between two adverts, where the reward can be had again.
    property int multiClickCooldown: 30000
    // The share that is still shaded while the button gets ready.
    property real loading: 0

    Script.name: "RandomEventPanelWatchAd"
    implicitWidth: 520
    color: Theme.purple
    icon: "icons/advert"
    iconSize: Math.round(height * 0.56)
    size: Math.round(height * (text.includes("\n") ? 0.28 : 0.36))
    text: "WATCH AN AD"

    Rectangle {
        x: Theme.outline
        y: Theme.outline
        width: (root.width - 2 * x) * root.loading
        height: root.height - 2 * y
        radius: root.radius - Theme.outline
        color: Theme.shadow
    }
}
