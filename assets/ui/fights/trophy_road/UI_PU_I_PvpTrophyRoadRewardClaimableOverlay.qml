import QtQuick
import Kit

// Slides in from the left to say that a reward of the trophy road waits, and out again.
Slab {
    id: banner

    property real shown
    readonly property bool passing: true

    signal finished

    x: Theme.margin - (1 - shown) * 0.3 * width
    y: 230
    width: 820
    height: 200
    opacity: shown
    color: Theme.purple

    Portrait {
        x: 12
        y: 10
        width: 156
        height: 156

        Sprite { objectName: "background"; anchors.fill: parent; sizing: Sprite.Crop }
        Sprite { objectName: "icon"; anchors.fill: parent }
    }

    Label { x: 190; y: 24; width: 600; height: 50; color: Theme.cream; text: "WAITING ON THE TROPHY ROAD" }
    Label { objectName: "text"; x: 190; y: 84; width: 600; height: 70; size: 54 }

    SequentialAnimation on shown {
        onFinished: banner.finished()

        NumberAnimation { to: 1; duration: 750 }
        PauseAnimation { duration: 750 }
        NumberAnimation { to: 0; duration: 750 }
    }
}
