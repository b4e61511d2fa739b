import QtQuick
import Kit

// A pulsing frame round the button to press next. Taps go through it.
Item {
    id: root

    Script.name: "InGameHighlight"

    Rectangle {
        anchors.fill: parent
        radius: Math.min(48, height / 3)
        color: Qt.alpha(Theme.gold, 0.16)
        border.width: 20
        border.color: Theme.ink

        Rectangle {
            anchors.fill: parent
            anchors.margins: 5
            radius: parent.radius - 5
            color: "transparent"
            border.width: 10
            border.color: Theme.gold
        }

        SequentialAnimation on scale {
            loops: Animation.Infinite

            NumberAnimation { from: 1; to: 0.9; duration: 420; easing.type: Easing.InOutSine }
            NumberAnimation { from: 0.9; to: 1; duration: 420; easing.type: Easing.InOutSine }
        }
    }
}
