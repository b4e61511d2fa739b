import QtQuick
import Kit

// Ways from the city to the shop's free safes and diamonds.
VStack {
    objectName: "RewardShortcuts"
    Script.name: "RewardShortcuts"
    anchors.right: parent.right
    anchors.rightMargin: 22
    y: 664
    spacing: 24
    visible: false

    IconButton {
        objectName: "safeRewardsButton"
        color: Theme.gold
        icon: "icons/free-safe"
    }

    IconButton {
        objectName: "diamondsRewardsButton"
        color: Theme.gold
        icon: "icons/free-diamonds"
    }
}
