import QtQuick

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
    readonly property bool held: area.pressed && interactable

    signal clicked
    signal down
    signal up

    transform: ButtonClickAnimation {
        button: root
        pressed: root.bounces && root.held
        squash: root.bounces ? root.squash : 0
    }

    MouseArea {
        id: area

        // A press that began is always ended, even if it disabled the button.
        property bool isDown: false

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
            isDown = root.interactable;
            if (isDown)
                root.down();
        }
        onReleased: lift()
        onCanceled: lift()
        onClicked: {
            if (root.interactable)
                root.clicked();
        }
    }
}
