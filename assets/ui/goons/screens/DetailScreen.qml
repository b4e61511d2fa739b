import QtQuick
import Kit
import "../../progression/daily_missions"
import "../../shell/animations"
import "../../tutorial/context"

// What the screens of a goon and of an item share: a stage above a sheet of stats.
Item {
    id: screen

    // Where each screen adds its own: over the stage, between level and power, under the cash
    // bonus, beside and in place of the main button.
    property alias stageContent: stageOverlay.data
    property alias progressContent: progress.data
    property alias businessContent: business.data
    property alias sideContent: side.data
    property alias actionContent: action.data
    property string upgradeName
    property string upgradeMission: "LevelUpAnyGoon"

    property int rarity
    property int stars
    property string typeIcon
    property alias tile: stage.tile
    property alias covered: stage.covered
    property bool showsFightStats: true
    property bool fullScreen: false

    anchors.fill: parent
    visible: false

    Blocker {}

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: stage.y + stage.height
        color: Theme.shaded(stage.tone, 0.7)
    }

    DetailStage {
        id: stage

        y: Theme.topBarHeight - 30
        width: parent.width
        height: (screen.fullScreen ? parent.height - Theme.bottomBarHeight : sheet.y) + 40 - y
        rarity: screen.rarity
    }

    Item {
        anchors.fill: stage
        anchors.topMargin: 60
        anchors.bottomMargin: 40

        IconButton {
            objectName: "backButton"
            x: Theme.margin
            y: 16
            color: Theme.red
            icon: "icons/back"
        }

        Sprite {
            anchors.right: title.left
            anchors.rightMargin: 12
            anchors.verticalCenter: title.verticalCenter
            width: 80
            sprite: screen.typeIcon
        }

        Label {
            id: title

            objectName: "nameText"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 30
            y: 62 - height / 2
            maxWidth: 660
            size: 72
            color: Theme.cream
        }

        StarRow {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: screen.fullScreen ? 44 : 14
            earned: screen.stars
            total: screen.rarity
            starSize: 72
        }

        IconButton {
            objectName: "fullScreenButton"
            x: parent.width - width - Theme.margin
            y: 16
            icon: "icons/expand"
        }

        IconButton {
            objectName: "leftArrow"
            x: Theme.margin
            y: parent.height - height - 20
            color: Theme.gold
            icon: "icons/previous"
        }

        IconButton {
            objectName: "rightArrow"
            x: parent.width - width - Theme.margin
            y: parent.height - height - 20
            color: Theme.gold
            icon: "icons/next"
        }

        Item {
            id: stageOverlay

            anchors.fill: parent
            visible: !screen.fullScreen
        }
    }

    Panel {
        id: sheet

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - Theme.bottomBarHeight - height + 6
        width: 1064
        height: 640
        visible: !screen.fullScreen

        Label {
            objectName: "levelText"
            x: 40
            y: 26
            width: 220
            height: 64
            size: 56
            horizontalAlignment: Text.AlignLeft
        }

        Item {
            id: progress

            x: 270
            y: 26
            width: 470
            height: 64
        }

        Label {
            objectName: "goonPowerText"
            x: 750
            y: 26
            width: 228
            height: 64
            size: 46
            horizontalAlignment: Text.AlignRight
        }

        Tab {
            objectName: "fightStatsButton"
            x: 28
            y: 110
            width: 116
            height: 116
            icon: "icons/fights"
            iconSize: 76
            selected: screen.showsFightStats
        }

        Tab {
            objectName: "businessStatsButton"
            x: 28
            y: 238
            width: 116
            height: 116
            icon: "icons/cash"
            iconSize: 76
            selected: !screen.showsFightStats
        }

        Grid {
            x: 160
            y: 110
            columns: 2
            spacing: 12
            visible: screen.showsFightStats

            Stat { width: 408; icon: "icons/damage"; caption: "Damage"; textName: "dmgText" }
            Stat { width: 408; icon: "icons/health"; caption: "Health"; textName: "hltText" }
            Stat { width: 408; icon: "icons/armor"; caption: "Armor"; textName: "armText" }
            Stat { width: 408; icon: "icons/critical"; caption: "Critical %"; textName: "crtText" }
        }

        Column {
            x: 160
            y: 110
            spacing: 12
            visible: !screen.showsFightStats

            Stat { width: 828; icon: "icons/cash"; caption: "Cash bonus"; textName: "cashModifierText" }

            Row {
                id: business

                spacing: 12
            }
        }

        CurrencyPill {
            x: 32
            y: 378
            width: 250
            iconName: "cardsImage"
            textName: "cardsText"
        }

        IconButton {
            objectName: "safeChancesButton"
            x: 296
            y: 370
            width: 116
            height: 84
            iconSize: 62
            icon: "safes/gold"
        }

        Item {
            id: side

            x: 28
            y: 464
            width: 384
            height: 84
        }

        Item {
            id: action

            x: 432
            y: 384
            width: 556
            height: 160

            GameButton {
                id: upgrade

                property bool shining: false

                objectName: screen.upgradeName
                anchors.fill: parent
                caption: interactable ? "LEVEL UP" : ""

                ButtonGlassAnimation {
                    visible: upgrade.shining
                }

                MissionIndicator { missionType: screen.upgradeMission }
            }

            HoldButton {
                objectName: "starUpButton"
                Script.name: "StarUpButton"
                anchors.fill: parent
                visible: false
                color: Theme.orange
                caption: "STAR UP"
                hint: "HOLD TO STAR UP"

                TutorialContextMarker { context: "StarUpScreen" }
            }
        }
    }
}
