import QtQuick
import Kit

// The frame round the target, the button that stands in for it, and the finger.
Item {
    id: root

    // Where the hand stands: "Below", "Above", "Left", "Right", or a corner such as "BelowLeft".
    // Empty, it is the side that `fromBelow` picks.
    property string side: ""
    property bool fromBelow: true
    readonly property string from: side !== "" ? side : fromBelow ? "Below" : "Above"
    // From the target towards the hand, each -1, 0 or 1.
    readonly property point away: Qt.point(from.endsWith("Right") ? 1 : from.endsWith("Left") ? -1 : 0,
                                           from.startsWith("Below") ? 1 : from.startsWith("Above") ? -1 : 0)
    property real beat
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
        id: finger

        // How far the fingertip reaches into the target.
        readonly property real poke: 17.5
        readonly property real length: Math.hypot(root.away.x, root.away.y)
        // On a wide button it keeps clear of what is written in the middle.
        readonly property real middle: root.width > 2.5 * root.height ? 0.86 : 0.5
        readonly property point tip: Qt.point(
            root.away.x === 0 ? root.width * middle
                              : root.width * (1 + root.away.x) / 2 - poke * root.away.x / length,
            root.height * (1 + root.away.y) / 2 - poke * root.away.y / length)
        // The picture points up with its hand below; turned so that the hand lies away.
        readonly property real angle: Math.atan2(-root.away.x, root.away.y)
        // The fingertip in the picture, from its middle, turned with it.
        readonly property point reach: Qt.point(-0.08 * width, -0.45 * height)

        objectName: "pointingFinger"
        x: tip.x - width / 2 - (reach.x * Math.cos(angle) - reach.y * Math.sin(angle))
        y: tip.y - height / 2 - (reach.x * Math.sin(angle) + reach.y * Math.cos(angle))
        width: 170
        height: 170
        rotation: angle * 180 / Math.PI

        Sprite {
            y: 34 * root.beat
            width: parent.width
            sprite: "icons/finger"
        }
    }
}
