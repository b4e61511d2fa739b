import QtQuick

// A button without a look, and the base of all that have one.
Item {
    id: root

    property bool interactable: true
    property string text
    property bool bounces: false
    readonly property bool held: area.pressed && interactable

    signal clicked
    signal down
    signal up

    transform: Scale {
        property real squeeze: root.bounces && root.held ? 0.93 : 1

        origin.x: root.width / 2
        origin.y: root.height / 2
        xScale: squeeze
        yScale: squeeze

        Behavior on squeeze {
            NumberAnimation { duration: 130; easing.type: Easing.OutBack; easing.overshoot: 3 }
        }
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
