pragma ComponentBehavior: Bound
import QtQuick
import Kit
import "../../progression/daily_missions"
import "../../goons/cards"
import "../../shell/animations"
import "../../tutorial/context"

Item {
    id: root

    property string name
    property string city
    property string type
    property string typeIcon
    property string picture
    property string price
    property string milestone
    property int milestoneLevel
    property int step
    property bool bought: false
    property bool staffed: false
    property bool booming: false
    property bool discounted: false

    component PayButton: GameButton {
        y: 364
        width: 646
        height: 146
        icon: "icons/cash"
        text: root.price

        ButtonGlassAnimation { visible: parent.interactable }
    }

    objectName: "SelectedBuildingPanel"
    Script.name: "SelectedBuildingPanelScript"
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: Theme.bottomBarHeight + 36
    width: 1048
    height: 730
    visible: false
    onVisibleChanged: {
        if (visible)
            slideIn.restart();
    }
    transform: Translate {
        NumberAnimation on y {
            id: slideIn

            running: false
            from: 240
            to: 0
            duration: 250
            easing.type: Easing.OutBack
        }
    }

    Panel {
        anchors.fill: parent
        color: Theme.red
        headerHeight: 126

        Portrait {
            x: 36
            y: 36
            width: 250
            height: 474
            visible: !root.bought
            sprite: root.picture
            sizing: Sprite.Fit

            Badge {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 30
                rotation: -6
                text: "FOR SALE"
            }
        }

        TapArea {
            objectName: "buildingGoonButton"
            x: 40
            y: 48
            width: 244
            height: 358
            bounces: true

            Well {
                anchors.fill: parent
                visible: !root.staffed
                radius: 30

                Sprite {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 44
                    width: 170
                    sprite: "icons/add-goon"
                }

                BodyText {
                    x: 16
                    y: 232
                    width: parent.width - 32
                    wrap: true
                    horizontalAlignment: Text.AlignHCenter
                    text: "A goon keeps it running and earns more"
                }
            }

            GoonCard {
                objectName: "goonCard"
                width: parent.width
            }
        }

        GameButton {
            objectName: "swapGoonButton"
            x: 40
            y: 432
            width: 244
            height: 78
            size: 36
            color: Theme.blue
            text: root.staffed ? "SWAP" : "ASSIGN"
        }

        Item {
            x: 318
            width: 646

            Label {
                objectName: "levelText"
                y: 26
                width: 410
                size: 48
                horizontalAlignment: Text.AlignLeft
            }

            BodyText {
                x: 410
                y: 40
                width: 140
                visible: root.milestone !== ""
                horizontalAlignment: Text.AlignRight
                text: `Next at ${root.milestoneLevel}`
            }

            ProgressBar {
                objectName: "levelSlider"
                y: 80
                width: parent.width - (root.milestone ? 40 : 0)
                height: 54
                fillColor: Theme.orange
                textName: "bonusText"
            }

            Sprite {
                anchors.right: parent.right
                y: 46
                width: 104
                visible: root.milestone !== ""
                sprite: "icons/star"

                Label {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 5
                    text: root.milestone
                }
            }

            Stat {
                y: 148
                width: 430
                height: 110
                icon: "icons/cash"
                caption: "Takings"
                textName: "cpcText"

                Badge {
                    anchors.right: parent.right
                    y: -4
                    visible: root.booming
                    rotation: 5
                    size: 26
                    color: Theme.green
                    text: "BOOM x2"
                }
            }

            Stat {
                x: 444
                y: 148
                width: 202
                height: 110
                icon: "icons/clock"
                caption: "Cycle"
                textName: "cooldownText"
            }

            Well {
                y: 274
                width: parent.width
                height: 76
                visible: !root.bought

                BodyText {
                    anchors.centerIn: parent
                    text: "Buy it, and it starts earning at once."
                }
            }

            Item {
                visible: root.bought

                StepSelector {
                    objectName: "upgradeMultiplierButtons"
                    y: 274
                    width: 646
                    height: 76
                    labels: ["x1", "x10", "MAX"]
                    names: ["x1Button", "x10Button", "maxButton"]
                    currentIndex: root.step
                }
            }

            PayButton {
                objectName: "buyBuildingButton"
                Script.name: "PulseAnimation"
                caption: "BUY"
            }

            PayButton {
                objectName: "upgradeBuildingButton"
                caption: "UPGRADE"

                Badge {
                    anchors.right: parent.right
                    y: -8
                    visible: root.discounted
                    rotation: 8
                    text: "-20%"
                }

                MissionIndicator { missionType: "LevelUpAnyBuilding" }
            }
        }
    }

    Label {
        x: 150
        y: 30
        width: parent.width - 2 * x
        size: 64
        text: root.name
    }

    HStack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 94
        spacing: 10

        Sprite {
            width: 46
            sprite: root.typeIcon
        }

        BodyText {
            color: Theme.cream
            text: `${root.type}  •  ${root.city}`
        }
    }

    Item {
        objectName: "nextBuildingArrows"
        x: 36
        y: 34
        width: parent.width - 2 * x

        IconButton {
            objectName: "previousBuildingButton"
            width: 92
            color: Theme.gold
            icon: "icons/previous"
        }

        IconButton {
            objectName: "nextBuildingButton"
            anchors.right: parent.right
            width: 92
            color: Theme.gold
            icon: "icons/next"
        }
    }

    TutorialContextMarker { context: "CityWithSelectedBuilding" }
}
