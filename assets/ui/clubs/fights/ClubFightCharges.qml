import QtQuick
import Kit
import "../../shell/animations"

// The five charges of club fights, and the wait for the next.
Pulsing {
    id: root

    property int available
    property real nextShare
    property string cooldownText

    objectName: "charges"
    width: 300
    height: 120

    ProgressBar {
        x: 40
        y: 12
        width: 250
        height: 64
        maxValue: 5
        value: root.available + root.nextShare
        fillColor: Theme.purple
        text: root.available + "/5"
    }

    Sprite { width: 88; sprite: "icons/club-charge" }

    Badge {
        x: 100
        y: 68
        visible: root.available < 5
        color: Theme.night
        size: 30
        text: root.cooldownText
    }
}
