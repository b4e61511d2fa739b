import QtQuick
import Kit
import "../city/hud"
import "../city/managers"
import "../city/map"
import "../city/panel"
import "../clubs/views"
import "../fights/hub"
import "../goons/lists"
import "../goons/screens"
import "../goons/teams"
import "../progression/inbox"
import "../progression/missions"
import "../progression/profile"
import "../shell/bars"
import "../shell/cheats"
import "../shell/popups"
import "../shop"
import "../shop/safes"
import "../tutorial"
import "effects"
import "hud"

// The city and everything over it, from the back to the front. Features only take their place here.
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

            FightPanel {}
            ShopMenu {}
            GoonsMenu {}
            GoonScreen {}
            ItemScreen {}
            TeamsMenu {}
            ClubsMenu {}
            Inbox {}
            PlayerProfile {}

            // The bars.
            TopBar {}
            BottomBar {}

            // Menus that cover the bars.
            GoonPicker {}
            CityManScreen {}
            OpenSafeAnimation {}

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
