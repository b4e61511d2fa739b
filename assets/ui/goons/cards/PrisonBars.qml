pragma ComponentBehavior: Bound
import QtQuick
import Kit

// What an arrested goon's portrait is seen through.
Rectangle {
    id: cell

    readonly property int bars: 4

    radius: 12
    color: Theme.shadow

    Repeater {
        model: cell.bars

        Rectangle {
            required property int index

            x: cell.width * (index + 0.5) / cell.bars - width / 2
            width: 20
            height: cell.height
            color: Theme.steel
            border.width: 4
            border.color: Theme.ink
        }
    }

    Sprite {
        anchors.right: parent.right
        width: 96
        sprite: "icons/handcuffs"
    }
}
