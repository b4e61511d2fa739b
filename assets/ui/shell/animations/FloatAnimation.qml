import QtQuick

// Floats its children up by a quarter of its height, and down again.
Item {
    id: root

    transform: Translate {
        SequentialAnimation on y {
            running: root.visible
            loops: Animation.Infinite

            NumberAnimation { from: 0; to: -root.height / 4; duration: 1000 }
            NumberAnimation { to: 0; duration: 1000 }
        }
    }
}
