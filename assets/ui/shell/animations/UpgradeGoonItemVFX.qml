pragma ComponentBehavior: Bound
import QtQuick
import Kit

// A trail of sparkles that winds up around whatever stands in the item, on play().
Item {
    id: root

    readonly property int sparkles: 18
    property real time

    function play() {
        climb.restart();
    }

    NumberAnimation on time {
        id: climb

        running: false
        from: 0
        to: 1
        duration: 1500
    }

    Repeater {
        model: climb.running ? root.sparkles : 0

        Sprite {
            required property int index
            readonly property real rise: Math.max(0, root.time - index * 0.018)
            readonly property real angle: rise * 2.5 * Math.PI

            x: (root.width * (1 + Math.sin(angle)) - width) / 2
            y: root.height * (1 - rise) + 30 * Math.cos(angle) - height / 2
            width: 90
            scale: (1 - index / root.sparkles) * (0.75 + 0.25 * Math.cos(angle))
            opacity: Math.min(1, 10 * rise, 6 * (1 - root.time))
            rotation: index * 25
            sprite: "icons/sparkle"
            tint: Theme.gold
        }
    }
}
