import QtQuick
import Kit

// A flipbook.
Sprite {
    id: root

    property var animationSprites: []
    property real frameDuration: 0.1
    property bool runOnEnable: true
    property int frame: 0

    sprite: animationSprites[frame] ?? ""
    onVisibleChanged: frame = 0

    Timer {
        interval: 1000 * root.frameDuration
        running: root.visible && root.runOnEnable && root.animationSprites.length > 1
        repeat: true
        onTriggered: root.frame = (root.frame + 1) % root.animationSprites.length
    }
}
