import QtQuick
import Kit

// Covers the stadium once the fight is decided.
Rectangle {
    id: root

    property alias text: result.text
    property bool won: false
    property bool drawn: false

    anchors.fill: parent
    visible: text !== ""
    color: Theme.scrim

    Blocker {}

    Loader {
        anchors.centerIn: picture
        active: root.visible && root.won
        sourceComponent: Rays {
            width: 1200

            Confetti { anchors.centerIn: parent }
        }
    }

    Sprite {
        id: picture

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -150
        width: 600
        height: 450
        sprite: "popups/" + (root.won ? "victory" : root.drawn ? "draw" : "defeat")
    }

    Label {
        id: result

        objectName: "resultText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: picture.y + picture.height + 40
        maxWidth: 1000
        size: 96
        lineSpacing: 1.2
        color: root.won ? Theme.gold : Theme.white
    }
}
