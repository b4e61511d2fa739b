import QtQuick
import Kit

// One sublevel of the ladder: its place on the path, its base reward and its bonus.
TapArea {
    id: step

    property bool current
    property bool passed

    width: 196
    height: 372

    Rectangle {
        id: highlight

        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 2
        radius: 26
        visible: step.current
        color: Theme.white

        SequentialAnimation on opacity {
            running: step.current && step.visible
            loops: Animation.Infinite

            NumberAnimation { from: 0.25; to: 0.7; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { from: 0.7; to: 0.25; duration: 700; easing.type: Easing.InOutSine }
        }
    }

    Rectangle {
        anchors.fill: highlight
        radius: highlight.radius
        visible: step.current
        color: "transparent"
        border.width: 6
        border.color: Theme.white
    }

    Sprite {
        objectName: "passedIndicator"
        x: 14
        y: 16
        width: 54
    }

    Label {
        objectName: "subLevelText"
        x: 70
        y: 16
        width: 118
        height: 54
        color: step.current ? Theme.lime : Theme.white
    }

    PveReward {
        objectName: "regularReward"
        x: 14
        y: 78
        width: 168
        height: 116
        color: Theme.plum
        dimmed: step.passed
    }

    PveReward {
        objectName: "bonusReward"
        x: 14
        y: 206
        width: 168
        height: 152
        dimmed: step.passed

        Sprite {
            x: parent.width - 44
            y: -14
            width: 56
            visible: step.passed
            sprite: "icons/check"
        }
    }
}
