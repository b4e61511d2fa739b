import QtQuick

// A button's transform: it sinks while pressed, and springs back a little too far.
Scale {
    id: root

    required property Item button
    property bool pressed: false

    // Wider and lower by this share, for a pulse.
    property real squash: 0
    property real size: 1

    readonly property Animation shrink: NumberAnimation {
        target: root
        property: "size"
        from: 1
        to: 0.9
        duration: 100
        onFinished: {
            if (!root.pressed)
                root.spring.start();
        }
    }

    readonly property Animation spring: SequentialAnimation {
        NumberAnimation { target: root; property: "size"; to: 1.05; duration: 150 }
        NumberAnimation { target: root; property: "size"; to: 1; duration: 50 }
    }

    origin.x: button.width / 2
    origin.y: button.height / 2
    xScale: size * (1 + squash)
    yScale: size * (1 - squash)
    onPressedChanged: {
        if (pressed) {
            spring.stop();
            shrink.restart();
        } else if (!shrink.running) {
            spring.start();
        }
    }
}
