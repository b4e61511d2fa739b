import QtQuick
import Kit
import "../../shell/animations"

// The level bar and the three mission slots, under the top bar.
Item {
    objectName: "MissionChain"
    Script.name: "MissionManager"
    anchors.horizontalCenter: parent.horizontalCenter
    width: 1080

    TapArea {
        property string infoPopupType: "MissionLevelInfo"

        objectName: "missionLevelInfoButton"
        Script.name: "CreateInfoPanel DefaultClickOnClick"
        x: 236
        y: 160
        width: 824
        height: 54

        ProgressBar {
            id: bar

            property bool golden: false

            objectName: "missionLevelSlider"
            y: 7
            width: parent.width - 26
            height: 42
            fillColor: golden ? Theme.gold : Theme.green

            ButtonGlassAnimation {
                anchors.margins: 6
                anchors.bottomMargin: 6
                visible: bar.golden
            }
        }

        Sprite {
            anchors.right: parent.right
            anchors.verticalCenter: bar.verticalCenter
            width: 52
            sprite: "icons/info"
        }
    }

    HStack {
        objectName: "missionSlots"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 218
        spacing: 18

        MissionSlot { missionPosition: 0 }
        MissionSlot { missionPosition: 1 }
        MissionSlot { missionPosition: 2 }
    }
}
