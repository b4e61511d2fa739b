import QtQuick
import Kit

// Spends a consumable, and shows how many the player has.
GameButton {
    id: root

    property int owned

    width: 440
    size: 46

    Badge {
        x: parent.width - width + 12
        y: -18
        color: root.owned > 0 ? Theme.navy : Theme.red
        text: `x${root.owned}`
    }
}
