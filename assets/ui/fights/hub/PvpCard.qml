pragma ComponentBehavior: Bound
import QtQuick
import Kit
import "../../progression/daily_missions"
import "../../shop/adverts"
import "../../tutorial/locks"

// The rating, the charges and the ways to get more, and the way to the opponents.
Item {
    objectName: "PvpCard"
    width: 1032
    height: 462

    Panel {
        anchors.fill: parent
        color: Theme.red
        headerHeight: 76

        Row {
            id: bolts

            property int charges

            objectName: "availableChargesIndicators"
            x: 40
            y: 20

            Repeater {
                model: 10

                Sprite {
                    required property int index

                    width: 62
                    sprite: index < bolts.charges ? "icons/charge" : "icons/charge-empty"
                }
            }
        }

        ProgressBar {
            objectName: "chargesCooldownImage"
            x: 36
            y: 86
            width: 628
            height: 58
            fillColor: Theme.gold
            textName: "availableChargesText"
        }

        Well {
            x: 684
            y: 28
            width: 264
            height: 116

            VStack {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 3
                spacing: 14

                Label { objectName: "chargeText"; maxWidth: 240; size: 36; color: Theme.lime }
                Label { objectName: "chargesTimerText"; size: 44 }
            }
        }

        IconButton {
            objectName: "refreshChargesButton"
            x: 36
            y: 164
            width: 136
            height: 136
            icon: "icons/battery"
        }

        WatchAdButton {
            objectName: "watchAdButton"
            Script.name: "AdsAnotherPvpCharge"
            x: 186
            y: 164
            width: 388
            height: 136
        }

        GameButton {
            objectName: "pvpFightButton"
            x: 588
            y: 164
            width: 360
            height: 136
            color: Theme.gold
            icon: "icons/versus"
            text: "RIVALS"

            MissionIndicator { missionType: "WinFightsPveOrPvp" }
        }
    }

    Amount {
        x: 40
        y: 12
        size: 54
        icon: "icons/knuckles"
        text: "PVP FIGHTS"
    }

    Label {
        objectName: "mmrText"
        anchors.right: parent.right
        anchors.rightMargin: 48
        y: 18
        width: 360
        height: 70
        size: 54
        horizontalAlignment: Text.AlignRight
    }

    TutorialLock { unlockPlayerLevel: 6 }
}
