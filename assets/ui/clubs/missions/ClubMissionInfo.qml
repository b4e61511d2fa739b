import QtQuick
import Kit

Popup {
    id: root

    Script.name: "PopUpPanelScript"
    title: "CLUB MISSION"
    picture: "icons/mission"
    pictureSize: 240
    closeName: "closeButton"

    Paragraph { objectName: "topMissionDescription" }

    Well {
        width: root.contentWidth
        height: 210
        floorColor: Theme.night

        Sprite { objectName: "rewardIcon"; x: 24; y: 22; width: 170 }

        Label {
            objectName: "bottomMissionRewardsDescription"
            x: 210
            y: 20
            width: parent.width - 240
            height: 176
            size: 42
            wrap: true
        }
    }

    GameButton {
        objectName: "confirmButton"
        width: 440
        color: Theme.blue
        text: "MORE INFO"
    }
}
