import QtQuick
import Kit
import "../../progression/daily_missions"
import "../cards"

// The mechanic's workshop.
Menu {
    id: menu

    property bool showsGoons: true

    Script.name: "MechanicMenu ContextUpdater"
    title: "MECHANIC"
    icon: "icons/wrench"
    color: Theme.orange
    tone: Theme.plum
    closeName: "mechanicCloseButton"

    HStack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18

        Tab {
            objectName: "goonsSubmenuButton"
            width: 496
            icon: "icons/goons"
            text: "GOON CARDS"
            selected: menu.showsGoons
        }

        Tab {
            objectName: "itemsSubmenuButton"
            width: 496
            icon: "icons/weapon"
            text: "ITEM CARDS"
            selected: !menu.showsGoons
        }
    }

    DuplicateCards {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 130
    }

    VStack {
        id: meldPage

        objectName: "meldPage"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 52
        spacing: 18

        MeldRow { rarityYouWillGet: 1 }
        MeldRow { rarityYouWillGet: 2 }
        MeldRow { rarityYouWillGet: 3 }
    }

    VStack {
        objectName: "sellPage"
        anchors.centerIn: meldPage
        visible: false
        spacing: 18

        SellRow { rarity: 0 }
        SellRow { rarity: 1 }
        SellRow { rarity: 2 }
        SellRow { rarity: 3 }
    }

    HStack {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 22

        Tab {
            objectName: "meldSubmenuButton"
            width: 496
            icon: "icons/meld"
            text: "MELD"
            selected: meldPage.visible

            MissionIndicator { missionType: "MeldCards" }
        }

        Tab {
            objectName: "sellCardsSubmenuButton"
            width: 496
            icon: "icons/sell"
            text: "SELL"
            selected: !meldPage.visible

            MissionIndicator { missionType: "SellCards" }
        }
    }
}
