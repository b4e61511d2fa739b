import QtQuick
import Kit

// A hand that flicks up or down from the middle of the screen, again and again.
Item {
    id: root

    property bool directionUp: true
    property real swiped: 0
    readonly property real lowered: directionUp ? 1 - swiped : swiped

    anchors.fill: parent
    visible: false
    onDirectionUpChanged: {
        if (visible)
            swipe.restart();
    }

    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -110
        y: root.height * 0.55 - height / 2
        width: 200
        rotation: root.directionUp ? 0 : 180
        sprite: "icons/arrow-up"
    }

    Sprite {
        id: hand

        x: root.width / 2
        y: root.height * (0.5 + 0.1 * root.lowered) - height / 2
        width: 260
        rotation: -45 - 75 * root.lowered
        sprite: "icons/finger"
    }

    SequentialAnimation {
        id: swipe

        running: root.visible
        loops: Animation.Infinite

        PropertyAction { target: hand; property: "opacity"; value: 1 }
        NumberAnimation { target: root; property: "swiped"; from: 0; to: 1; duration: 750 }
        NumberAnimation { target: hand; property: "opacity"; to: 0; duration: 250 }
    }
}
