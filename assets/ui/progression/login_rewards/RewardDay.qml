import QtQuick
import Kit

// One day of the login calendar. A week's last is twice as wide.
Slab {
    id: root

    // Both count from 0.
    property int day
    property int today
    property string rewardIcon
    // Of a goon or an item; otherwise -1.
    property int rarity: -1
    property alias awardAmountText: amount.text

    readonly property bool collected: day < today

    Script.name: "RewardDayButton"
    width: day % 7 === 6 ? 488 : 238
    height: 224
    lip: 8
    glossy: false
    color: day === today ? Theme.gold : collected ? Theme.green : day % 7 === 6 ? Theme.purple : Theme.plum

    Item {
        anchors.fill: parent
        anchors.margins: 4
        clip: visible
        visible: root.day === root.today || root.day % 7 === 6

        Rays {
            anchors.centerIn: parent
            width: root.width * 1.4
            opacity: root.day === root.today ? 1 : 0.5
            period: root.day === root.today ? 7200 : 0
        }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 46
        width: 150
        height: 150
        opacity: root.day === root.today ? 1 : root.collected ? 0.55 : 0.85

        Sprite { anchors.fill: parent; visible: root.rarity < 0; sprite: visible ? root.rewardIcon : "" }

        Portrait {
            anchors.centerIn: parent
            width: 134
            visible: root.rarity >= 0
            sprite: visible ? root.rewardIcon : ""
            backdrop: Theme.rarities[Math.max(0, root.rarity)].backdrop
        }
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        size: 32
        text: `DAY ${root.day + 1}`
    }

    Label {
        id: amount

        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 152
        size: 50
    }

    Sprite { x: 6; y: 116; width: 88; visible: root.collected; sprite: "icons/check" }
}
