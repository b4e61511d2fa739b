import QtQuick
import Kit

// The frame of what came out of a safe: a banner, a lit stage, and a panel with the button on its
// edge. Children go on the panel.
Item {
    id: root

    default property alias content: panel.content
    property alias stage: stage.data
    property string title: "GOLD SAFE"
    property string safe: "safes/gold"
    property real safeOffset: 0
    property real safeSize: 720
    property color light: Theme.white
    property real panelHeight: 640
    property alias buttonText: button.text

    // Runs from 0 to 1 as the screen appears.
    property real entrance

    // An overshooting 0 to 1 over one stretch of the entrance.
    function pop(from: real, to: real): real {
        const left = Math.max(0, Math.min(1, (entrance - from) / (to - from))) - 1;
        return 1 + 2.7 * left * left * left + 1.7 * left * left;
    }

    Script.name: "PopUpPanelScript"
    anchors.fill: parent

    NumberAnimation on entrance {
        from: 0
        to: 1
        duration: 900
    }

    Vault {}

    Glow { anchors.centerIn: stage; width: 1400 }
    Rays { anchors.centerIn: stage; width: 1500; tint: root.light }
    Glow { anchors.centerIn: stage; width: 1000 }
    Sprite { anchors.centerIn: stage; width: 760; sprite: "ui/glow-core" }
    Confetti { anchors.horizontalCenter: parent.horizontalCenter; count: 48 }

    Sprite {
        anchors.centerIn: stage
        anchors.horizontalCenterOffset: root.safeOffset
        width: Math.max(1, Math.min(root.safeSize, stage.height + 30))
        visible: width > 200
        scale: root.pop(0, 0.35)
        sprite: root.safe + "-open"
    }

    Item {
        id: stage

        anchors.horizontalCenter: parent.horizontalCenter
        y: 250
        width: Theme.screenWidth
        height: root.height - y - root.panelHeight - 140
    }

    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70 - 280 * (1 - root.pop(0, 0.4))
        width: 950
        text: root.title
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: stage.y + stage.height + (height + 140) * (1 - root.pop(0.1, 0.6))
        width: 1032
        height: root.panelHeight

        Panel {
            id: panel

            anchors.fill: parent
        }

        GameButton {
            id: button

            objectName: "confirmButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 80
            width: 520
            height: 156
            radius: 44
            lip: 16
            size: 72
            text: "COLLECT"
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -200
        color: Theme.white
        opacity: 1 - 4 * root.entrance
    }
}
