import QtQuick
import Kit

Tile {
    id: root

    property bool weekly: false
    property alias icon: picture.sprite
    property alias missionText: title.text
    property alias rewardText: reward.text
    property int progress: 0
    property int goal: 1
    readonly property bool finished: progress >= goal
    readonly property color accent: weekly ? Theme.orange : Theme.blue

    Script.name: "DailyMissionTierHolder"
    width: 1020
    height: 172
    color: finished ? Theme.lit(Theme.lime, 0.45) : Theme.cream

    Well {
        x: 14
        y: 12
        width: 126
        height: 126

        Sprite {
            id: picture

            anchors.centerIn: parent
            width: 108
        }

        Badge {
            x: -26
            y: -28
            rotation: -10
            visible: root.finished
            color: root.accent
            size: 26
            text: "DONE"
        }
    }

    BodyText {
        id: title

        x: 160
        y: 26
        width: 440
        size: 32
        color: Theme.ink
    }

    InfoButton {
        objectName: "infoButton"
        Script.name: "DefaultClickOnClick"
        x: 610
        y: 6
        width: 64
    }

    ProgressBar {
        x: title.x
        y: 82
        width: root.finished || chat.visible ? 380 : 516
        height: 50
        maxValue: root.goal
        value: root.progress
        fillColor: root.finished ? Theme.green : root.accent
        text: `${root.progress}/${root.goal}`
    }

    Amount {
        id: reward

        readonly property bool beside: root.finished || chat.visible

        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: beside ? 32 : 0
        x: beside ? 552 : 850 - width / 2
        icon: "icons/diamond"
        size: beside ? 40 : 60
    }

    GameButton {
        objectName: "claimButton"
        anchors.verticalCenter: parent.verticalCenter
        x: 734
        width: 260
        height: 118
        visible: false
        text: "CLAIM"
    }

    GameButton {
        id: chat

        property string link: "links.chatInvite"

        objectName: "discord"
        Script.name: "OpenUrlScript"
        anchors.verticalCenter: parent.verticalCenter
        x: 734
        width: 260
        height: 118
        visible: false
        color: Theme.purple
        icon: "icons/chat"
        size: 44
        text: "JOIN"
    }
}
