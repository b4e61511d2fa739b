import QtQuick
import Kit

// The card of a new goon or item, or the duplicate cards of one rarity.
RewardSlot {
    id: root

    property string count
    property string duplicateCard
    property string rarityName

    width: 232
    height: 340

    Item {
        objectName: "cardHolder"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 26
        width: 190
    }

    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 260
        sprite: root.duplicateCard
    }

    Label {
        y: 278
        width: parent.width
        size: Theme.captionSize
        text: root.rarityName ? root.rarityName + "\nDUPLICATE" : ""
    }

    Label {
        anchors.right: parent.right
        y: 190
        size: 44
        color: Theme.lime
        opacity: root.counted
        scale: 2 - root.counted
        text: root.count
    }
}
