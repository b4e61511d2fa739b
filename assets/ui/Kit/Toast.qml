import QtQuick

// A short message near the bottom of the screen that fades by itself. It takes no taps.
Slab {
    id: root

    property alias text: label.text
    property int duration: 3000

    signal finished

    function show(message: string) {
        text = message;
        life.restart();
    }

    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - 280 : 0
    width: label.width + 90
    height: label.height + 70
    visible: opacity > 0
    opacity: 0
    radius: 40
    lip: 8
    color: Theme.track
    glossy: false

    BodyText {
        id: label

        anchors.centerIn: parent
        maxWidth: 860
        wrap: true
        size: Theme.bodySize
        color: Theme.cream
        horizontalAlignment: Text.AlignHCenter
    }

    SequentialAnimation {
        id: life

        onFinished: root.finished()

        NumberAnimation { target: root; property: "opacity"; from: 0.1; to: 1; duration: 150 }
        PauseAnimation { duration: root.duration }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: 300 }
    }
}
