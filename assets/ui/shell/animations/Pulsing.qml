import QtQuick
import Kit

// Squashes and stretches its children while its PulseAnimation is on.
Item {
    id: root

    property bool onEnableShouldPulse: false
    property real squash: 0

    Script.name: "PulseAnimation"
    transform: Scale {
        origin.x: root.width / 2
        origin.y: root.height / 2
        xScale: 1 + root.squash
        yScale: 1 - root.squash
    }
}
