import QtQuick
import Kit
import "../../shell/bars"
import "../../tutorial/locks"
import "../pve"

// The hub: the ladder, the fights against players, and a row of further screens.
Menu {
    objectName: "fightMenu"
    Script.name: "FightMenuScript"

    PveCard {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 46
        anchors.bottom: pvp.top
        anchors.bottomMargin: 14
    }

    PvpCard {
        id: pvp

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: screens.top
        anchors.bottomMargin: 18
    }

    Row {
        id: screens

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 34
        spacing: 16

        HubButton {
            objectName: "teamsButton"
            text: "TEAMS"
            icon: "icons/team"

            ButtonLock { unlockPlayerLevel: 6 }
        }

        HubButton { objectName: "trophyRoadButton"; text: "TROPHIES"; icon: "icons/trophy" }
        HubButton { objectName: "rankListButton"; text: "RANKS"; icon: "icons/medal-gold" }

        HubButton {
            objectName: "sideHustlesButton"
            Script.name: "SideHustlesVisualQueue"
            text: "HUSTLES"
            icon: "icons/hustle"

            Cue {}
        }
    }
}
