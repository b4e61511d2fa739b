import QtQuick
import Kit
import "../../city/panel"
import "../../shell/animations"

Item {
    id: screen

    // Of the hustle in view.
    property int rarity
    property string rarityName
    property string hustleName
    property int neededGoons
    property bool finished
    property color tone: Theme.rarities[rarity].frame

    Script.name: "ContextUpdater GoonSideHustlesView"
    anchors.fill: parent
    visible: false

    Behavior on tone {
        ColorAnimation { duration: 250 }
    }

    Menu {
        title: "SIDE HUSTLES"
        icon: "icons/hustle"
        color: Theme.green
        closeName: "closeButton"

        Row {
            id: tabs

            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            spacing: 16

            HustleTab { rarity: 0; selected: screen.rarity === 0 }
            HustleTab { rarity: 1; selected: screen.rarity === 1 }
            HustleTab { rarity: 2; selected: screen.rarity === 2 }
            HustleTab { rarity: 3; selected: screen.rarity === 3 }
        }

        Panel {
            id: panel

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: tabs.bottom
            anchors.topMargin: 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 36
            width: 1032
            color: screen.tone
            title: screen.hustleName

            Well {
                anchors.fill: parent
                anchors.margins: 36
                anchors.bottomMargin: parent.height - rewards.y + 22
                floorColor: Theme.shaded(screen.tone, 0.3)
                border.width: 5

                Item {
                    anchors.fill: parent
                    anchors.margins: 10
                    clip: true

                    ScrollingRawImage { anchors.fill: parent; sprite: "tiles/schemer"; speed: 0.2 }
                    Rays { anchors.centerIn: parent; width: 1200; visible: screen.finished }
                }

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: squares.y - 84
                    size: 42
                    text: screen.finished ? "THEY'RE BACK!"
                        : `A JOB FOR ${screen.neededGoons} ${screen.rarityName} GOON${screen.neededGoons > 1 ? "S" : ""}`
                }

                HustleSlots {
                    id: squares

                    objectName: "squares"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 32
                    slotWidth: 236
                    tone: screen.tone
                }
            }

            Row {
                id: rewards

                anchors.horizontalCenter: parent.horizontalCenter
                y: centre.y - height - 22
                spacing: 18

                HustleReward { iconName: "rewardIcon" }
                HustleReward { iconName: "rewardIcon" }
                HustleReward { icon: "icons/xp"; caption: "each" }
            }

            Item {
                id: centre

                x: 36
                y: parent.height - height - 34
                width: parent.width - 2 * x
                height: 244

                Item {
                    objectName: "centerWhenNotActive"
                    anchors.fill: parent

                    HStack {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        spacing: 14

                        BodyText { size: Theme.bodySize; text: "Back in" }
                        Amount { icon: "icons/clock"; size: 50; textName: "durationText" }
                    }

                    GameButton { objectName: "autoEquipButton"; y: 104; size: 46; color: Theme.blue; text: "AUTO EQUIP" }
                    GameButton { objectName: "startHustleButton"; x: 420; y: 104; width: 492; text: "START" }
                }

                Item {
                    objectName: "centerWhenInProgress"
                    anchors.fill: parent

                    ProgressBar { objectName: "timerSlider"; y: 6; width: parent.width; height: 76; textName: "timerText" }

                    GameButton {
                        objectName: "finishHustleButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 104
                        width: 600
                        color: Theme.gold
                    }
                }

                Item {
                    objectName: "centerWhenFinished"
                    anchors.fill: parent

                    Paragraph {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 20
                        text: "The job is done, and nobody saw a thing."
                    }

                    GameButton {
                        objectName: "claimRewardButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 104
                        width: 600
                        text: "CLAIM"
                    }
                }
            }
        }

        IconButton { objectName: "leftArrow"; x: panel.x + 28; y: panel.y + 22; width: 92; color: Theme.gold; icon: "icons/previous" }
        IconButton { objectName: "rightArrow"; x: panel.x + 912; y: panel.y + 22; width: 92; color: Theme.gold; icon: "icons/next" }
    }

    StaffMenu {
        objectName: "assignGoonsPanel"
        topInset: Theme.topBarHeight
        bottomInset: Theme.bottomBarHeight
        color: screen.tone
        title: screen.hustleName
        closeName: "assignGoonsCloseButton"
        emptyText: `OPEN SAFES TO FIND ${screen.rarityName} GOONS`

        HustleSlots {
            anchors.centerIn: parent
            slotWidth: 180
            tone: screen.tone
            enabled: false
        }
    }
}
