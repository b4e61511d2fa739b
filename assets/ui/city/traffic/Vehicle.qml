import QtQuick
import Kit
import "../map"

MapSprite {
    id: root

    property real depth: placement.depth

    function honk() {
        jolt.restart();
    }

    Script.name: "Vehicle"
    // Each change of z sorts the street anew, so it changes in steps.
    z: Math.round(depth / 16) * 16
    transformOrigin: Item.Bottom

    NumberAnimation on scale {
        id: jolt

        running: false
        from: 1.2
        to: 1
        duration: 400
        easing.type: Easing.OutBounce
    }
}
