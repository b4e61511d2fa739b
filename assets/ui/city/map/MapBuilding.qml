import QtQuick
import Kit

// A building on the map. Children with a negative z go behind its picture.
Item {
    id: root

    property var placement: ({ sprite: "", x: 0, y: 0, width: 0, height: 0, depth: 0 })
    property string icon
    property alias saturation: picture.saturation

    x: placement.x
    y: placement.y
    z: placement.depth
    width: placement.width
    height: placement.height

    Sprite {
        id: picture

        anchors.fill: parent
        sprite: root.placement.sprite
    }
}
