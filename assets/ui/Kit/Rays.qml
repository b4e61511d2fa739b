import QtQuick
import Kit

// A glow and slowly turning rays, to stand behind a reward.
Item {
    id: root

    property alias tint: beams.tint
    property bool glowing: true
    property int period: 24000

    implicitWidth: 600
    implicitHeight: width

    Glow {
        anchors.centerIn: parent
        width: root.width * 0.8
        visible: root.glowing
    }

    Sprite {
        id: beams

        anchors.fill: parent
        sprite: "ui/rays"

        NumberAnimation on rotation {
            running: root.visible && root.period > 0
            from: 0
            to: 360
            duration: root.period
            loops: Animation.Infinite
        }
    }
}
