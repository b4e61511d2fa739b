import QtQuick
import Kit

// Something that is dealt onto the table when its turn comes.
Item {
    // From 0 to 1: the thing itself, and then its count.
    property real dealt: 1
    property real counted: 1

    Script.name: "RewardSlotAnimationScript"
    opacity: dealt
    scale: 1 + 0.6 * Math.pow(1 - dealt, 2)
}
