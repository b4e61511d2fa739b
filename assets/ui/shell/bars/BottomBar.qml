import QtQuick
import Kit
import "../../tutorial/locks"

// The five main tabs.
Item {
    objectName: "BottomBar"
    anchors.bottom: parent.bottom
    width: parent.width
    height: Theme.bottomBarHeight

    Blocker {}

    // It reaches down behind a system bar.
    Rectangle {
        y: 30
        width: parent.width
        height: parent.height + 200
        color: Theme.ink
    }

    Row {
        anchors.fill: parent

        BottomTab {
            objectName: "CityButton"
            text: "CITY"
            icon: "icons/city"
            toClose: ["notificationPanel"]
            closeOnSelect: ["notificationPanel"]
            selected: true
        }

        BottomTab {
            objectName: "ShopButton"
            Script.name: "BottomUIButtonScript ShopButtonVisualQueue"
            text: "SHOP"
            icon: "icons/shop"
            toOpen: ["ShopMenu"]
            toSelect: "storeButton"
            analyticsEventName: "shopOpened"

            Cue {}

            ButtonLock { unlockStep: 8 }
        }

        BottomTab {
            objectName: "FightsButton"
            Script.name: "BottomUIButtonScript PulseAnimation FightButtonVisualQueue"
            text: "FIGHTS"
            icon: "icons/fights"
            toOpen: ["fightPanel", "fightMenu"]
            toClose: ["matchmakingMenu"]
            closeOnSelect: ["matchmakingMenu", "TrophyRoadMenu", "RankListMenu", "GoonSideHustlesMenu", "TeamsMenu"]
            analyticsEventName: "fightsOpened"

            Cue {}

            ButtonLock { unlockStep: 14 }
        }

        BottomTab {
            objectName: "GoonsButton"
            Script.name: "BottomUIButtonScript GoonButtonVisualQueue"
            text: "GOONS"
            icon: "icons/goons"
            toOpen: ["GoonsMenu"]
            toClose: ["GoonScreen", "ItemScreen"]
            closeOnSelect: ["GoonScreen", "ItemScreen"]
            analyticsEventName: "goonsOpened"

            Cue {}

            ButtonLock { unlockStep: 18 }
        }

        BottomTab {
            objectName: "ClubsButton"
            Script.name: "BottomUIButtonScript ClubButtonVisualQueue"
            text: "CLUBS"
            icon: "icons/clubs"
            toOpen: ["ClubsMenu"]
            analyticsEventName: "clubsOpened"

            Cue {}

            ButtonLock { unlockPlayerLevel: 8 }
        }
    }
}
