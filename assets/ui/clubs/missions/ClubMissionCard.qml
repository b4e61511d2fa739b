import QtQuick
import Kit

// One club mission: what to do, how far the club is, and the reward. A tap explains it.
TapArea {
    id: root

    property int missionId
    property color color: Theme.red
    property bool dataLoaded: false

    Script.name: "ClubMissionScript DefaultClickOnClick"
    width: 1016
    height: 450

    Panel {
        anchors.fill: parent
        blocks: false
        color: root.color
        titleName: "missionNameText"

        Spinner {
            anchors.centerIn: parent
            visible: !root.dataLoaded
        }

        Item {
            anchors.fill: parent
            opacity: root.dataLoaded ? 1 : 0

            Portrait {
                x: 36
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                backdrop: root.color

                Sprite { objectName: "missionIcon"; anchors.centerIn: parent; width: 160 }
            }

            BodyText { x: 268; y: 66; size: 34; text: "The whole club so far" }

            ProgressBar {
                objectName: "progressSlider"
                x: 260
                y: 120
                width: 450
                height: 80
                textName: "progressText"
            }

            Well {
                x: 734
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                height: 216

                Glow { anchors.centerIn: reward; width: 220 }

                Sprite {
                    id: reward

                    objectName: "rewardIcon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 14
                    width: 156
                }

                Label { y: 170; width: parent.width; size: 30; text: "REWARD" }
            }
        }
    }

    Sprite { x: parent.width - 116; y: 32; width: 76; sprite: "icons/info" }
}
