pragma ComponentBehavior: Bound
import QtQuick
import Kit

// A row of flames that lick up from behind whatever it is placed under.
Item {
    id: fire

    property real time
    readonly property int count: Math.floor(width / 56)

    NumberAnimation on time {
        running: fire.visible
        loops: Animation.Infinite
        from: 0
        to: 2 * Math.PI
        duration: 520
    }

    Repeater {
        model: fire.count

        Sprite {
            required property int index
            readonly property real flicker: Math.sin(fire.time + index * 2.4)

            x: index * (fire.width - width) / (fire.count - 1)
            y: 46 - height
            width: 100
            sprite: "icons/flame"
            mirror: index % 2 === 0
            transformOrigin: Item.Bottom
            scale: 0.9 + 0.22 * flicker
            rotation: 5 * flicker
        }
    }
}
