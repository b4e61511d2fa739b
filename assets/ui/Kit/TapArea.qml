import QtQuick
import Engine

// A button without a look, and the base of all that have one.
Item {
    id: root

    property bool interactable: true
    property string text
    property bool bounces: false
    // The least width and height that take taps: a small button that stands alone sets
    // Theme.touchSize, so that a thumb hits it also just beside it.
    property real reach: 0
    property real squash: 0
    readonly property bool held: area.pressed && area.isDown && interactable

    signal clicked
    signal down
    signal up

    transform: ButtonClickAnimation {
        button: root
        pressed: root.bounces && root.held
        squash: root.bounces ? root.squash : 0
    }

    // A press taken too soon after the button came into view, or began to take taps, is
    // swallowed: it was meant for what was there before.
    PressGate {
        id: gate

        live: root.visible && root.interactable
    }

    MouseArea {
        id: area

        // A press that began is always ended, even if it disabled the button.
        property bool isDown: false
        property bool taken: false

        function lift() {
            if (isDown) {
                isDown = false;
                root.up();
            }
        }

        anchors.fill: parent
        anchors.leftMargin: -Math.max(0, root.reach - root.width) / 2
        anchors.rightMargin: anchors.leftMargin
        anchors.topMargin: -Math.max(0, root.reach - root.height) / 2
        anchors.bottomMargin: anchors.topMargin
        onPressed: {
            taken = gate.admits();
            isDown = taken;
            if (isDown)
                root.down();
        }
        onReleased: lift()
        onCanceled: lift()
        onClicked: {
            if (taken && root.interactable)
                root.clicked();
        }
    }
}
