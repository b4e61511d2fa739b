pragma ComponentBehavior: Bound
import QtQuick
import Kit

// Tapping anywhere fills it, and the fuller it is the harder the attackers hit.
Item {
    Script.name: "FightClickerBar"
    anchors.fill: parent

    TapArea {
        objectName: "tapArea"
        anchors.fill: parent
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 178
        width: Theme.screenWidth - 2 * Theme.margin
        height: 72

        Flames {
            id: fire

            objectName: "fireAnimation"
            anchors.fill: slider
            visible: false
        }

        ProgressBar {
            id: slider

            objectName: "slider"
            x: 140
            width: parent.width - x
            height: parent.height
            maxValue: 100

            // Where the next bonus begins.
            Repeater {
                model: [0.33, 0.67]

                Rectangle {
                    required property real modelData

                    x: slider.width * modelData
                    width: 5
                    height: slider.height
                    color: Theme.ink
                }
            }
        }

        Label {
            id: hint

            objectName: "tapTapAnimation"
            anchors.centerIn: slider
            visible: false
            size: 40
            text: "TAP ANYWHERE!"

            SequentialAnimation on scale {
                running: hint.visible
                loops: Animation.Infinite

                NumberAnimation { from: 1; to: 1.2; duration: 267 }
                NumberAnimation { to: 1; duration: 133 }
            }
        }

        Slab {
            anchors.verticalCenter: parent.verticalCenter
            width: 168
            height: 128
            color: fire.visible ? Theme.orange : Theme.plum

            Label {
                id: bonus

                objectName: "bonusText"
                anchors.centerIn: parent
                size: 42
            }
        }
    }

    SequentialAnimation {
        running: fire.visible
        loops: Animation.Infinite
        onStopped: bonus.scale = 1

        NumberAnimation { target: bonus; property: "scale"; from: 1; to: 1.5; duration: 167 }
        NumberAnimation { target: bonus; property: "scale"; to: 1; duration: 83 }
    }
    SequentialAnimation {
        running: fire.visible
        loops: Animation.Infinite
        onStopped: bonus.color = Theme.white

        ColorAnimation { target: bonus; property: "color"; from: "yellow"; to: "red"; duration: 250 }
        ColorAnimation { target: bonus; property: "color"; to: "yellow"; duration: 250 }
    }
}
