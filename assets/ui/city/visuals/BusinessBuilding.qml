pragma ComponentBehavior: Bound
import QtQuick
import Kit
import "../map"

// A business: grey until it is bought, with its glows, its moving parts and its goon.
MapBuilding {
    id: root

    property var parts: []
    property bool open: false
    property bool selected: false
    property bool hinted: false
    property bool contested: false
    readonly property bool glows: selected || hinted || contested

    function celebrate(color: color) {
        flash.color = color;
        upgradeEffect.restart();
    }

    Script.name: "BuildingVisual"
    saturation: open ? 1 : 0
    transform: Scale {
        id: bounce

        origin.x: root.width / 2
        origin.y: root.placement.depth - root.y
        xScale: 2 - yScale
    }

    Halo {
        anchors.fill: parent
        z: -1
        visible: root.glows
        sprite: root.glows ? root.placement.sprite : ""
        color: root.contested ? Theme.red : Theme.lit(Theme.gold, 0.6)
        spread: root.contested ? 44 : root.selected ? 18 : 28

        SequentialAnimation on opacity {
            running: root.glows && !root.selected
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { to: 0.35; duration: 500; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutSine }
        }
    }

    Item {
        x: -root.x
        y: -root.y

        Repeater {
            model: root.parts

            BuildingAnimation {
                required property var modelData

                part: modelData
                placement: modelData.placement
                saturation: root.saturation
                playing: root.open && (root.parent?.inView ?? false)
            }
        }
    }

    Item { objectName: "goonContainer" }

    Halo {
        id: flash

        anchors.fill: parent
        visible: upgradeEffect.running
        sprite: visible ? root.placement.sprite : ""
        spread: 14
    }

    ParallelAnimation {
        id: upgradeEffect

        NumberAnimation {
            target: flash
            property: "opacity"
            from: 0.7
            to: 0
            duration: 900
            easing.type: Easing.OutCubic
        }
        NumberAnimation { target: flash; property: "scale"; from: 1; to: 1.12; duration: 900 }
        NumberAnimation {
            target: bounce
            property: "yScale"
            from: 0.92
            to: 1
            duration: 600
            easing.type: Easing.OutElastic
        }
    }
}
