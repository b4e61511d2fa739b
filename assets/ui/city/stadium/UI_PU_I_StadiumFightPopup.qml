import QtQuick
import Kit
import "../../clubs/emblem"

Popup {
    id: root

    component Defender: Item {
        width: 160
        height: 200

        Portrait {
            width: parent.width
            backdrop: Theme.red

            Sprite {
                objectName: "goonImage"
                anchors.fill: parent
                sizing: Sprite.Crop
            }
        }

        Sprite {
            objectName: "goonRank"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 140
            width: 72
        }
    }

    Script.name: "PopUpPanelScript StadiumFightPopupView"
    title: "STADIUM TAKEN!"
    color: Theme.red
    closeName: "closeButton"
    panelWidth: 1000

    Well {
        width: root.contentWidth
        height: 360
        floorColor: Theme.night
        border.width: 5

        Glow {
            anchors.centerIn: emblem
            width: 460
            tint: Theme.red
        }

        ClubEmblem {
            id: emblem

            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: 330
        }
    }

    HStack {
        spacing: 14

        Defender {}
        Defender {}
        Defender {}
        Defender {}
        Defender {}
    }

    Label {
        objectName: "fightText"
        width: root.contentWidth
        wrap: true
        size: 44
    }

    GameButton {
        objectName: "confirmButton"
        width: 480
        icon: "icons/knuckles"
        text: "FIGHT!"
    }
}
