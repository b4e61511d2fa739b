pragma ComponentBehavior: Bound
import QtQuick
import Kit

// Diamonds that rain through the item, each in its own lane and with its own turning glow.
Item {
    id: root

    property int count: 6
    property real diamondSize: 72
    property real time

    NumberAnimation on time {
        running: root.visible
        from: 0
        to: 60
        duration: 60 * 4000
        loops: Animation.Infinite
    }

    Repeater {
        model: root.count

        Item {
            id: diamond

            required property int index
            readonly property real travel: root.time + index * 0.618
            readonly property int round: Math.floor(travel)
            readonly property real fall: travel - round

            // From -1 to 1, and new for every fall.
            function chance(salt: int): real {
                return Math.sin(round * 12.99 + index * 78.23 + salt * 37.7);
            }

            x: (index + 0.5) / root.count * root.width + chance(0) * root.diamondSize / 2
            y: fall * root.height
            scale: 1.125 + 0.375 * chance(1)
            opacity: Math.min(1, 6 * fall, 6 * (1 - fall))

            Sprite {
                anchors.centerIn: parent
                width: 2 * root.diamondSize
                rotation: 180 * diamond.chance(2) * diamond.fall
                sprite: "ui/rays"
            }

            Sprite {
                anchors.centerIn: parent
                width: root.diamondSize
                sprite: "icons/diamond"
            }
        }
    }
}
