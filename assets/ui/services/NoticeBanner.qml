import QtQuick
import Kit

// Slides in at the top of the screen and out again. Taps go through it.
Slab {
    id: root

    readonly property int slideTime: 300
    readonly property bool passing: true

    function present(seconds: real) {
        stay.duration = seconds * 1000 - 2 * slideTime;
        visit.start();
    }

    anchors.horizontalCenter: parent?.horizontalCenter
    y: Theme.margin
    z: 1
    width: 940
    height: 176
    color: Theme.navy
    radius: 44
    glossy: false

    Sprite {
        objectName: "icon"
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 124
        sprite: "icons/trophy"
    }

    Label {
        objectName: "title"
        x: 168
        y: 24
        width: parent.width - x - 30
        size: 42
        color: Theme.gold
        horizontalAlignment: Text.AlignLeft
        text: "ACHIEVEMENT UNLOCKED!"
    }

    BodyText {
        objectName: "message"
        x: 172
        y: 88
        width: parent.width - x - 30
        size: Theme.bodySize
        color: Theme.white
        text: "PAYCHECK"
    }

    SequentialAnimation {
        id: visit

        NumberAnimation {
            target: root
            property: "y"
            from: -root.height
            to: Theme.margin
            duration: root.slideTime
            easing.type: Easing.OutBack
        }

        PauseAnimation { id: stay }

        NumberAnimation {
            target: root
            property: "y"
            to: -root.height
            duration: root.slideTime
            easing.type: Easing.InBack
        }
    }
}
