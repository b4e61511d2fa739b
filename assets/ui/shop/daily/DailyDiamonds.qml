pragma ComponentBehavior: Bound
import QtQuick
import Kit
import "../parts"

// Its `rewards` are numbers of diamonds.
LadderPanel {
    id: root

    objectName: "DailyDiamonds"
    Script.name: "DailyAdsManager"
    title: "FREE DAILY DIAMONDS"
    missionType: "WatchFreeDiamondsAds"
    color: Theme.blue
    height: 560

    Showcase {
        x: 40
        y: 26
        width: 250
        height: 240
        floorColor: Theme.purple
        pictureName: "diamondsIcon"

        Label {
            objectName: "rewardAmountText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.85 - height / 2
            size: 40
        }
    }

    Row {
        x: 316
        y: 76

        Repeater {
            model: root.rewards

            LadderStep {
                required property int index
                required property int modelData

                width: 630 / root.rewards.length
                taken: index < root.step
                next: index === root.step
                sprite: "icons/diamond"
                text: modelData
                tone: taken ? Theme.blue : Theme.track
            }
        }
    }
}
