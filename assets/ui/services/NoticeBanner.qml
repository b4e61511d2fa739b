import QtQuick
import Kit

// Slides in at the top of the screen and out again. Taps go through it.
Slab {
    id: root

    readonly property int slideTime: 300

    function present(seconds: real) {
        stay.duration = seconds * 1000 - 2 * slideTime;
        visit.start();
    }

    anchors.horizontalCenter: parent?.horizontalCenter
    y: Theme.margin
    z: 1
    width: 940
    height: 176
    color: Theme.purple
    radius: 44

    Sprite {
        objectName: "icon"
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 124
        sprite: "icons/trophy"
    }

    BodyText {
        objectName: "title"
        x: 174
        y: 26
        width: parent.width - x - 30
        size: 32
        color: Theme.cream
        text: "Achievement unlocked!"
    }

    Label {
        objectName: "message"
        x: 168
        y: 72
        width: parent.width - x - 30
        size: 50
        horizontalAlignment: Text.AlignLeft
        text: "Paycheck"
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
