import QtQuick
import Kit
import "../../tutorial/context"
import "../lists"

DetailScreen {
    id: screen

    property bool detailed: false

    objectName: "GoonScreen"
    Script.name: "GoonScreenScript RenderAreaFullScreener ContextUpdater"
    upgradeName: "upgradeGoonButton"
    covered: inventory.visible

    stageContent: [
        TapArea {
            objectName: "essenceInfoButton"
            x: Theme.margin
            y: 150
            width: rank.x + rank.width
            height: 96
            bounces: true

            Badge {
                id: rank

                x: 76
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.night
                textName: "essenceLevelText"
                size: 30
            }

            Sprite { objectName: "essenceLevelImage"; width: 96 }
        },
        IconButton {
            objectName: "renameButton"
            x: parent.width - width - Theme.margin
            y: 142
            icon: "icons/edit"
        },
        VStack {
            x: Theme.margin
            y: parent.height / 2 - 190
            spacing: 40

            ItemSlot { objectName: "headSlot"; emptyIcon: "icons/head" }
            ItemSlot { objectName: "weaponSlot"; emptyIcon: "icons/weapon" }
        },
        VStack {
            x: parent.width - width - Theme.margin
            y: parent.height / 2 - 190
            spacing: 40

            ItemSlot { objectName: "chestSlot"; emptyIcon: "icons/chest" }
            ItemSlot { objectName: "legSlot"; emptyIcon: "icons/legs" }
        }
    ]
    progressContent: ProgressBar {
        objectName: "xpSlider"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 54
        fillColor: Theme.blue
        textName: "currValueCaption"
    }
    businessContent: [
        Stat { width: 268; icon: "icons/legal"; caption: "Legal"; textName: "legalBuildingBonusText" },
        Stat {
            width: 268
            icon: "icons/semi-legal"
            caption: "Semi-legal"
            textName: "semiLegalBuildingBonusText"
        },
        Stat {
            width: 268
            icon: "icons/illegal"
            caption: "Illegal"
            textName: "illegalBuildingBonusText"
        }
    ]
    sideContent: [
        GameButton {
            objectName: "autoEquipButton"
            width: 256
            height: parent.height
            color: Theme.blue
            size: 30
        },
        Tab {
            objectName: "detailedStatsButton"
            x: 268
            width: 116
            height: parent.height
            icon: "icons/search"
            selected: screen.detailed
        }
    ]
    actionContent: HoldButton {
        id: essence

        property alias reward: nextRank.sprite

        objectName: "essenceButton"
        Script.name: "EssenceButton"
        anchors.fill: parent
        visible: false
        color: Theme.purple
        caption: "ADD ESSENCE"
        hint: "HOLD TO ADD ESSENCE"
        extraIcon: "consumables/goonabolic"
        extraCount: "<size=25>X</size>1"

        Sprite {
            id: nextRank

            x: essence.width - 84
            y: -22
            width: 96
            rotation: 10
        }
    }

    InventoryList { id: inventory }

    RenameGoon {}

    TutorialContextMarker { context: "GoonScreen" }
}
