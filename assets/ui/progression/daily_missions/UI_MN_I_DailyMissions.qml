import QtQuick
import Kit
import "../../shell/animations"
import "../../shell/bars"

Menu {
    id: root

    property bool weekly: false
    property bool claimable: false
    property bool allClaimed: false
    readonly property string emblem: weekly ? "icons/indicator-weekly" : "icons/indicator-daily"

    Script.name: "DailyMissionsMenu ContextUpdater"
    title: weekly ? "WEEKLY MISSIONS" : "DAILY MISSIONS"
    icon: emblem
    closeName: "closeButton"

    ScrollingRawImage {
        anchors.fill: parent
        opacity: 0.06
        speed: 0.1
        tileSize: 270
        sprite: root.emblem
    }

    VStack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        spacing: 20

        HStack {
            spacing: 16

            Tab {
                objectName: "dailyTab"
                Script.name: "DefaultClickOnClick"
                width: 310
                selected: !root.weekly
                text: "DAILY"

                Cue { objectName: "dailyRedDot" }
            }

            Tab {
                objectName: "weeklyTab"
                Script.name: "DefaultClickOnClick"
                width: 310
                selected: root.weekly
                text: "WEEKLY"

                Cue { objectName: "weeklyRedDot" }
            }

            CurrencyPill {
                width: 368
                height: 80
                icon: "icons/clock"
                textName: "timerText"
            }
        }

        Slab {
            width: 1020
            height: 260
            color: root.color
            glossy: false

            Item {
                anchors.fill: parent
                clip: true

                Rays {
                    x: 160 - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 700
                }
            }

            Sprite {
                x: 50
                y: 0
                width: 220
                sprite: root.weekly ? "piles/diamonds-5" : "piles/diamonds-3"
            }

            Label {
                objectName: "bonusText"
                x: 310 - width
                y: 176
                size: 64
            }

            Label {
                anchors.horizontalCenter: bonus.horizontalCenter
                y: 30
                size: 44
                text: root.weekly ? "BONUS OF THE WEEK" : "BONUS OF THE DAY"
            }

            GameButton {
                id: bonus

                objectName: "bonusButton"
                Script.name: "PulseAnimation"
                x: 340
                y: 88
                width: 640
                height: 128
                size: root.claimable ? Theme.headingSize : Theme.labelSize
                color: root.claimable ? Theme.green : Theme.shaded(root.color, 0.3)
                icon: root.emblem

                ButtonGlassAnimation { visible: root.claimable }
            }
        }

        DailyMissionRow { objectName: "row0" }
        DailyMissionRow { objectName: "row1" }
        DailyMissionRow { objectName: "row2" }
        DailyMissionRow { objectName: "row3" }
        DailyMissionRow { objectName: "row4" }
    }

    VStack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 640
        spacing: 30
        visible: root.allClaimed

        Sprite {
            width: 340
            sprite: "icons/trophy"
        }

        Label {
            size: Theme.headingSize
            text: "ALL DONE, BOSS!"
        }
    }
}
