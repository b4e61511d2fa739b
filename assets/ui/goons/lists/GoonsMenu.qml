import QtQuick
import Kit
import "../../tutorial/context"
import "../../tutorial/locks"
import "../cards"

// The collection of goons and items.
Menu {
    id: menu

    property bool showsGoons: true
    // The listed type, or -1 for all.
    property int filter: -1

    component Filter: Tab {
        height: 88
        size: 28
        iconSize: 56
    }

    objectName: "GoonsMenu"
    Script.name: "StuffListScript ContextUpdater"
    visible: false
    headerHeight: 176
    header: HStack {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 14
        spacing: 14

        Tab {
            objectName: "goonsTabButton"
            width: 350
            height: 112
            size: 46
            icon: "icons/goons"
            text: "GOONS"
            selected: menu.showsGoons
        }

        Tab {
            objectName: "gearButton"
            width: 350
            height: 112
            size: 46
            icon: "icons/weapon"
            text: "GEAR"
            selected: !menu.showsGoons
        }

        GameButton {
            objectName: "crewTeamsButton"
            width: 304
            height: 112
            size: 42
            color: Theme.blue
            icon: "icons/team"
            text: "TEAMS"

            ButtonLock { unlockPlayerLevel: 6 }
        }
    }

    ScrollView {
        objectName: "goonsCategory"
        anchors.fill: parent
        anchors.topMargin: 120
        anchors.bottomMargin: 140
        columns: 3
        spacing: 6
    }

    VStack {
        objectName: "emptyNotice"
        anchors.centerIn: parent
        visible: false

        Sprite { width: 360; sprite: "safes/gold" }
        Label { objectName: "openSafesText"; width: 800; height: 140; wrap: true; size: 50 }
    }

    HStack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        spacing: 10
        visible: menu.showsGoons

        Filter { objectName: "allGoonsButton"; width: 132; text: "ALL"; selected: menu.filter < 0 }
        Filter {
            objectName: "filterManager"
            width: 290
            icon: "icons/manager"
            text: "MANAGERS"
            selected: menu.filter === 0
        }
        Filter {
            objectName: "filterSchemer"
            width: 290
            icon: "icons/schemer"
            text: "SCHEMERS"
            selected: menu.filter === 1
        }
        Filter {
            objectName: "filterBrawler"
            width: 290
            icon: "icons/brawler"
            text: "BRAWLERS"
            selected: menu.filter === 2
        }
    }

    HStack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        spacing: 10
        visible: !menu.showsGoons

        Filter { objectName: "allItemsButton"; width: 132; text: "ALL"; selected: menu.filter < 0 }
        Filter {
            objectName: "filterHead"
            width: 200
            icon: "icons/head"
            text: "HEAD"
            selected: menu.filter === 0
        }
        Filter {
            objectName: "filterChest"
            width: 210
            icon: "icons/chest"
            text: "CHEST"
            selected: menu.filter === 1
        }
        Filter {
            objectName: "filterLegs"
            width: 196
            icon: "icons/legs"
            text: "LEGS"
            selected: menu.filter === 2
        }
        Filter {
            objectName: "filterWeapon"
            width: 254
            icon: "icons/weapon"
            text: "WEAPON"
            selected: menu.filter === 3
        }
    }

    Slab {
        x: -outline
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -50
        width: parent.width + 2 * outline
        height: 196
        radius: 0
        color: Theme.plum
        glossy: false

        DuplicateCards {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 2
        }
    }

    TutorialContextMarker { context: "StuffLists" }
}
