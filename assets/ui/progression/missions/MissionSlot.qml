import QtQuick
import Kit

// One of the three city missions; it turns green once it can be claimed.
TapArea {
    id: root

    property int missionPosition
    property alias title: caption.text
    property string icon
    property alias share: bar.value
    property alias progressText: bar.text
    property bool complete: false
    property bool milestone: false
    property real throb

    function arrive() {
        arrival.restart();
    }

    objectName: "missionSlot" + missionPosition
    Script.name: "MissionButton DefaultClickOnClick"
    width: 334
    height: 150
    visible: false
    bounces: true

    SequentialAnimation on throb {
        running: root.complete && root.visible
        loops: Animation.Infinite

        NumberAnimation { from: 0; to: 1; duration: 450; easing.type: Easing.InOutSine }
        NumberAnimation { from: 1; to: 0; duration: 450; easing.type: Easing.InOutSine }
    }

    NumberAnimation on scale {
        id: arrival

        running: false
        from: 0.6
        to: 1
        duration: 300
        easing.type: Easing.OutBack
    }

    Slab {
        anchors.fill: parent
        scale: root.complete ? 1 + 0.04 * root.throb : 1
        color: root.complete ? Theme.green : root.milestone ? Theme.lit(Theme.gold, 0.5) : Theme.sand
        glossy: root.complete
        lip: 10

        Well {
            x: 12
            y: 14
            width: 96
            height: 100
            floorColor: root.complete ? Theme.shaded(Theme.green, 0.25)
                      : root.milestone ? Theme.gold : Theme.parchment

            Sprite {
                anchors.centerIn: parent
                width: 84
                sprite: root.complete ? "icons/tick" : root.icon
            }
        }

        BodyText {
            id: caption

            // Room for three lines, so that a long mission keeps a readable size.
            x: 118
            y: 4
            width: parent.width - x - 6
            height: 80
            size: 27
            minSize: 26
            lineSpacing: 0.98
            wrap: true
            color: Theme.ink
            verticalAlignment: Text.AlignVCenter
        }

        ProgressBar {
            id: bar

            x: 116
            y: 86
            width: parent.width - x - 12
            height: 40
            fillColor: root.complete ? Theme.gold : Theme.blue
        }
    }
}
