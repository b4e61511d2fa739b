pragma ComponentBehavior: Bound
import QtQuick
import Kit

// A spray of icons that bursts from this item's place and homes on a target.
Item {
    id: root

    property string sprite
    property real iconSize: 84
    property real spread: 190
    property int duration: 1100

    // Where they fly: the middle of `target`, or else a point given in the parent's units.
    property Item target
    property real targetX
    property real targetY

    property int count: 0
    // It comes and goes by itself: a picture of the screen waits for it to pass.
    readonly property bool passing: count > 0
    property real time: 0
    readonly property real flightShare: 0.7
    property point goal
    // Each picture has its own, so that sprays from one place don't hide each other.
    readonly property real twist: Array.from(sprite).reduce((sum, letter) => sum + letter.charCodeAt(0), 0)

    signal finished

    function burst(icons: int) {
        count = icons;
        flight.restart();
    }

    onTimeChanged: goal = target ? mapFromItem(target, target.width / 2, target.height / 2)
                                 : Qt.point(targetX - x, targetY - y)

    NumberAnimation {
        id: flight

        target: root
        property: "time"
        from: 0
        to: 1
        duration: root.duration
        onFinished: {
            root.count = 0;
            root.finished();
        }
    }

    Repeater {
        model: root.count

        Sprite {
            required property int index
            readonly property real share: index / Math.max(1, root.count)
            readonly property real angle: root.twist + index * 2.4
            readonly property real progress: Math.min(1, root.time / (root.flightShare + (1 - root.flightShare) * share))
            readonly property real scatter: root.spread * Math.sqrt(share + 0.1) * (1 - Math.pow(1 - progress, 6))
            readonly property real pull: Math.pow(progress, 4)

            x: scatter * Math.cos(angle) * (1 - pull) + root.goal.x * pull - width / 2
            y: scatter * Math.sin(angle) * (1 - pull) + root.goal.y * pull - height / 2
            width: root.iconSize
            visible: progress < 1
            rotation: 25 * Math.sin(angle) * (1 - pull)
            scale: Math.min(1, 0.8 + 2 * progress) - 0.2 * pull
            sprite: root.sprite
        }
    }
}
