import QtQuick
import Kit
import "../../city/panel"

WorkerRow {
    id: root

    property int level
    property int xp

    Script.name: "GoonSideHustlesSelectGoonView"
    data: TapArea {
        objectName: "removeOverlay"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Qt.alpha(Theme.green, 0.3)
            border.width: 10
            border.color: Theme.green
        }

        Sprite { x: 116; y: 4; width: 100; sprite: "icons/check" }

        Slab {
            x: parent.width - width - 26
            y: 28
            width: 228
            height: 100
            color: Theme.red

            Label { anchors.centerIn: parent; size: 40; text: "REMOVE" }
        }
    }

    Stat { width: 300; height: 108; icon: "icons/level-up-goon"; caption: "Level"; text: root.level }
    Stat { width: 452; height: 108; icon: "icons/xp"; caption: "Experience"; text: root.xp }
}
