import QtQuick
import Kit

// A picture that stands on the map. Whatever is lower on the screen is nearer, and drawn later.
Sprite {
    property var placement: ({ sprite: "", x: 0, y: 0, width: 0, height: 0, depth: 0 })

    x: placement.x
    y: placement.y
    z: placement.depth
    width: placement.width
    height: placement.height
    sprite: placement.sprite
}
