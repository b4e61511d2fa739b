import QtQuick
import Kit
import "../shell/popups"
import "end_screen"
import "field"
import "screen"
import "team_picking"

// Loaded beside the main scene, and shown in its place during a fight.
Item {
    Script.name: "FightManager FightUIManager EnemyGoonsCreator"
    anchors.fill: parent
    visible: false

    Battlefield { objectName: "field" }

    Item {
        objectName: "hud"
        anchors.fill: parent

        FightControls { objectName: "fightControls" }
        TeamPicking { objectName: "bottomUI" }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.screenWidth

            SideHeader { objectName: "playerHeader"; x: 10; isPlayer: true }
            SideHeader { objectName: "opponentHeader"; x: parent.width - width - 10 }
            Sprite {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 36
                width: 124
                sprite: "icons/versus"
            }
        }

        IconButton {
            property bool retreats: true

            objectName: "homeButton"
            Script.name: "BackButtonScript"
            x: Theme.margin
            y: 236
            width: 96
            visible: false
            color: Theme.red
            icon: "icons/home"
        }

        Spinner {
            objectName: "loadingIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.3
            visible: false
        }

        SkipFightOverlay { objectName: "skipFightOverlay" }
    }

    ScenePopup {
        objectName: "endScreen"

        EndScreen { objectName: "endScreenPopUp" }
    }

    Overlay { objectName: "fightBlur" }
}
