import QtQuick
import Kit

PlayerTile {
    Script.name: "MatchmakingPlayerScript"
    rightInset: 240

    GameButton {
        objectName: "attackButton"
        Script.name: "DefaultClickOnClick"
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 220
        height: 144
        size: 44
        caption: "FIGHT"
        icon: "icons/charge"
        text: "1"
    }
}
