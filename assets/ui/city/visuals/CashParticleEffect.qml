pragma ComponentBehavior: Bound
import QtQuick
import Kit

// Banknotes that spring up from the origin and flutter away.
Item {
    id: root

    property real age

    function burst(count: int) {
        notes.model = count;
        flight.restart();
    }

    visible: flight.running
    opacity: Math.min(1, 3 * (1 - age))

    Repeater {
        id: notes

        Sprite {
            readonly property real sideways: 2 * Math.random() - 1
            readonly property real lift: 420 + 300 * Math.random()

            x: 170 * sideways * root.age - width / 2
            y: (420 * root.age - lift) * root.age - height / 2
            width: 66
            rotation: 240 * sideways * root.age
            sprite: "icons/cash"
        }
    }

    NumberAnimation on age {
        id: flight

        running: false
        from: 0
        to: 1
        duration: 800
    }
}
