import QtQuick

// A shine that sweeps across the button that it is put on.
Item {
    id: root

    property bool repeat: true
    property real sweep

    anchors.fill: parent
    anchors.margins: 10
    anchors.bottomMargin: 22

    SequentialAnimation on sweep {
        running: root.visible
        loops: root.repeat ? Animation.Infinite : 1

        NumberAnimation { from: 0; to: 1; duration: 800 }
        PauseAnimation { duration: 2000 }
    }

    // It fades at both ends, so it needs no clipping.
    Rectangle {
        x: height * 0.35 + root.sweep * (root.width - width - height * 0.35)
        width: Math.min(56, root.width / 4)
        height: root.height
        color: "white"
        opacity: 0.5 * Math.sin(Math.PI * root.sweep)
        antialiasing: true
        transform: Matrix4x4 {
            matrix: Qt.matrix4x4(1, -0.35, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
        }
    }
}
