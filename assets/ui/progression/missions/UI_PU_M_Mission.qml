import QtQuick
import Kit
import "../../shell/animations"
import "../../tutorial/context"

// One mission with its reward; festive once it can be claimed.
Item {
    id: root

    property bool claim: false
    property alias missionIcon: task.sprite
    property alias missionTitle: title.text
    property alias share: bar.value
    property alias progressText: bar.text
    property alias rewardIcon: reward.sprite
    property alias rewardText: amount.text

    // Cash, torches, bronze safe, silver safe, diamonds, gold safe, diamond safe.
    property int rewardType: 0
    readonly property var stageColors: [Theme.green, Theme.red, Theme.orange, Theme.blue,
        Theme.navy, Theme.purple, Theme.plum]

    Script.name: "MissionPopUpPanel"
    anchors.fill: parent
    visible: false

    Blur {}

    Popup {
        id: popup

        title: root.claim ? "MISSION COMPLETE" : "MISSION"
        festive: root.claim
        closeName: "closeButton"

        Item {
            width: popup.contentWidth
            height: root.claim ? 230 : 200

            Well {
                anchors.bottom: parent.bottom
                width: 200
                height: 200

                Sprite {
                    id: task

                    anchors.centerIn: parent
                    width: 168
                }
            }

            BodyText {
                id: title

                anchors.bottom: bar.top
                anchors.bottomMargin: 12
                x: 228
                width: parent.width - x
                height: 128
                size: 42
                wrap: true
                color: Theme.ink
                verticalAlignment: Text.AlignVCenter
            }

            ProgressBar {
                id: bar

                anchors.bottom: parent.bottom
                x: title.x
                width: title.width
                height: 60
                fillColor: root.claim ? Theme.gold : Theme.blue
            }
        }

        Well {
            width: popup.contentWidth
            height: 400
            floorColor: root.stageColors[root.rewardType]
            border.width: 5

            Item {
                anchors.fill: parent
                anchors.margins: 8
                clip: true

                Rays {
                    anchors.centerIn: parent
                    width: 900
                    period: root.claim ? 16000 : 0
                    opacity: root.claim ? 1 : 0.4
                }
            }

            Badge {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -20
                color: Theme.gold
                text: "REWARD"
            }

            Sprite {
                id: reward

                anchors.horizontalCenter: parent.horizontalCenter
                y: 54
                width: 250
            }

            Label {
                id: amount

                anchors.horizontalCenter: parent.horizontalCenter
                y: 324
                maxWidth: parent.width - 40
                size: Theme.headingSize
            }
        }

        GameButton {
            objectName: "missionPopUpButton"
            width: 560
            color: root.claim ? Theme.green : Theme.blue

            ButtonGlassAnimation { visible: root.claim }
        }
    }

    TutorialContextMarker { context: "CityWithMissionPopup" }
}
