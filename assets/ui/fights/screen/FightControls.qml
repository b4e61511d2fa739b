import QtQuick
import Kit
import "../clicker"

// What the player can do while the goons fight.
Item {
    anchors.fill: parent
    visible: false

    FightClickerBar {}

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        width: Theme.screenWidth - 2 * Theme.margin
        height: 112

        StepSelector {
            property var speedMultipliers: [1, 2]
            property int defaultIndex: 1

            objectName: "fightSpeed"
            Script.name: "FightSpeedScript"
            anchors.verticalCenter: parent.verticalCenter
            width: 320
            height: 100
            labels: speedMultipliers.map(multiplier => "x" + multiplier)
        }
        IconButton {
            objectName: "cameraButton"
            Script.name: "DefaultClickOnClick"
            anchors.horizontalCenter: parent.horizontalCenter
            icon: "icons/camera"
        }
        GameButton {
            objectName: "skipButton"
            Script.name: "DefaultClickOnClick"
            anchors.right: parent.right
            width: 320
            height: parent.height
            color: Theme.gold
            icon: "icons/skip"
            text: "SKIP"
        }
    }
}
