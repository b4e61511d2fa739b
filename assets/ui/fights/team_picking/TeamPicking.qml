import QtQuick
import Kit
import "../../shell/animations"
import "../clicker"

// The player's goons and saved teams, and the button that starts the fight.
Item {
    Script.name: "FightSelectGoonsForTeamScript"
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    width: Theme.screenWidth
    height: 680

    Tab {
        objectName: "goonsTabButton"
        Script.name: "DefaultClickOnClick"
        x: 50
        width: 270
        height: 110
        icon: "icons/goons"
        text: "GOONS"
    }
    Tab {
        objectName: "teamsTabButton"
        Script.name: "DefaultClickOnClick"
        x: 330
        width: 270
        height: 110
        icon: "icons/team"
        text: "TEAMS"
    }

    Panel {
        x: 8
        y: 88
        width: parent.width - 2 * x
        height: parent.height - y - 8

        Well {
            x: 36
            y: 20
            width: parent.width - 2 * x
            height: 316

            ScrollView { objectName: "goonsTab"; anchors.fill: parent; horizontal: true; spacing: 0; padding: 8 }
            ScrollView { objectName: "teamsTab"; anchors.fill: parent; horizontal: true; visible: false }
        }

        IconButton {
            objectName: "clearButton"
            Script.name: "BackClickOnClick"
            x: 60
            y: 384
            icon: "icons/trash"
        }
        IconButton {
            objectName: "statsButton"
            Script.name: "DefaultClickOnClick"
            x: parent.width - width - 60
            y: 384
            icon: "icons/power"
        }

        Flames {
            anchors.fill: start
            visible: start.ready
        }
        GameButton {
            id: start

            property bool ready: false

            objectName: "startFightButton"
            Script.name: "StartFightButton DefaultClickOnClick"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 380
            width: 520
            height: 126
            size: 64
            text: "FIGHT!"

            ButtonGlassAnimation { visible: start.ready }
        }
    }
}
