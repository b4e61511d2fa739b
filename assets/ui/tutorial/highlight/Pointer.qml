import QtQuick
import Kit

// The frame round the target, the button that stands in for it, and the finger.
Item {
    id: root

    property bool fromBelow: true
    property real beat: 0
    readonly property real room: 12
    readonly property real radius: Math.min(44, height / 3)

    SequentialAnimation on beat {
        running: root.visible
        loops: Animation.Infinite

        NumberAnimation { to: 1; duration: 420; easing.type: Easing.OutQuad }
        NumberAnimation { to: 0; duration: 320; easing.type: Easing.InQuad }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -root.room - 8 - 6 * root.beat
        radius: root.radius + 8
        color: "transparent"
        border.width: 20
        border.color: Theme.ink

        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: parent.radius - 4
            color: "transparent"
            border.width: 12
            border.color: Theme.highlight
        }
    }

    TapArea {
        objectName: "tutorialButton"
        anchors.fill: parent
    }

    TapArea {
        objectName: "pointingFinger"
        // On a wide button it keeps clear of what is written in the middle.
        x: root.width * (root.width > 2.5 * root.height ? 0.86 : 0.5) - width * (root.fromBelow ? 0.42 : 0.58)
        y: root.fromBelow ? root.height - 26 : 26 - height
        width: 170
        height: 170
        rotation: root.fromBelow ? 0 : 180

        Sprite {
            y: 34 * root.beat
            width: parent.width
            sprite: "icons/finger"
        }
    }
}
