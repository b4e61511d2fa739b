import QtQuick
import Kit

// A sparkle that grows and shrinks after pauses of chance.
Sprite {
    id: root

    property real sizeMin: 0
    property real sizeMax: 1
    property int pause
    property int growth

    function startAnimation() {
        scale = sizeMin;
        pause = 1000 + 2000 * Math.random();
        growth = 500 + 1000 * Math.random();
        cycle.stop();
        cycle.running = visible;
    }

    implicitWidth: 56
    sprite: "icons/sparkle"
    onVisibleChanged: startAnimation()
    Component.onCompleted: startAnimation()

    SequentialAnimation {
        id: cycle

        onFinished: root.startAnimation()

        PauseAnimation { duration: root.pause }
        NumberAnimation { target: root; property: "scale"; to: root.sizeMax; duration: root.growth }
        NumberAnimation { target: root; property: "scale"; to: root.sizeMin; duration: root.growth }
    }
}
