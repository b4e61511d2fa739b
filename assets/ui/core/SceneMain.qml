import QtQuick
import Kit
import "../city/hud"
import "../city/map"
import "../goons/teams"
import "../progression/inbox"
import "../progression/missions"
import "../shell/bars"
import "../shell/cheats"
import "../shell/popups"
import "../shop"
import "../tutorial"
import "effects"
import "hud"

// The city and everything over it, from the back to the front. Features only take their place here.
// The full-screen menus are made once the load is on the screen, or sooner when they are wanted.
Item {
    Script.name: "GameManager ReferenceManager"
    anchors.fill: parent

    // Managers without a look.
    Item { Script.name: "PlayerProfileManager" }
    Item { Script.name: "TimeManager" }
    Item { Script.name: "AudioController" }
    Item { Script.name: "BuildingManager" }
    Item { Script.name: "RandomEventSystem PoliceManager" }
    Item { Script.name: "AdsManager GDPRScript IAPShop MonetizationManager" }
    Item { Script.name: "BatteryUsage" }
    Item { Script.name: "MailManager" }
    Item { Script.name: "ClubMissionManager ClubFightsController" }
    Item { Script.name: "PVEFightManager GoonSideHustlesController" }

    // The town.
    Item {
        objectName: "Map"
        anchors.fill: parent

        CityMap {}
    }

    Item {
        objectName: "Canvas"
        Script.name: "ContextManager UIScalerScript"
        anchors.fill: parent

        Item { Script.name: "PvpTrophyRewardsManager" }

        TopShade {}

        Item {
            objectName: "SafeArea"
            anchors.fill: parent

            // Over the town: missions, side buttons and the selected building.
            MissionChain {}
            InboxButton {}
            RewardShortcuts {}
            CityHud {}
            CheatsButton {}

            // Full-screen menus.
            Item {
                objectName: "dailyMissionsHolder"
                anchors.fill: parent
            }

            Item {
                objectName: "mechanicHolder"
                anchors.fill: parent
            }

            Item {
                objectName: "clubChatHolder"
                anchors.fill: parent
            }

            Later { address: "FightPanel" }
            ShopMenu {}
            Later { address: "GoonsMenu" }
            Later { address: "GoonScreen" }
            Later { address: "ItemScreen" }
            TeamsMenu {}
            Later { address: "ClubsMenu" }
            Inbox {}
            Later { address: "PlayerProfile" }

            // The bars.
            TopBar {}
            BottomBar {}

            // Menus that cover the bars.
            Later { address: "GoonPicker" }
            Later { address: "CityManScreen" }
            Later { address: "OpenSafeAnimation" }

            // Popups.
            Item {
                objectName: "MissionPopupHolder"
                anchors.fill: parent
            }

            Overlay { objectName: "EventBlur" }
            Overlay { objectName: "Blur" }
        }
    }

    Tutorial {}
    RewardSprays {}
}
