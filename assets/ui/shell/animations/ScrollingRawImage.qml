pragma ComponentBehavior: Bound
import QtQuick
import Kit

// A seamless tile that fills the item and drifts downwards, `speed` tiles a second.
Item {
    id: root

    property string sprite
    property real tileSize: 180
    property real speed: 0.8

    clip: true

    Grid {
        id: tiles

        columns: Math.max(1, Math.ceil(root.width / root.tileSize))

        NumberAnimation on y {
            running: root.visible
            from: -root.tileSize
            to: 0
            duration: 1000 / root.speed
            loops: Animation.Infinite
        }

        Repeater {
            model: tiles.columns * (Math.ceil(Math.max(0, root.height) / root.tileSize) + 1)

            Sprite { width: root.tileSize; sprite: root.sprite }
        }
    }
}
