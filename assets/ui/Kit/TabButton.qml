import QtQuick
import Kit

// A bottom-bar tab. The selected one turns gold and stands taller.
TapArea {
    id: root

    property alias icon: picture.sprite
    property bool selected: false
    property real rise: selected ? 1 : 0

    implicitWidth: 210
    implicitHeight: Theme.bottomBarHeight

    Behavior on rise {
        NumberAnimation { duration: 180; easing.type: Easing.OutBack }
    }

    Slab {
        y: 10 - 36 * root.rise
        width: parent.width
        height: parent.height + 80
        radius: 34
        color: root.selected ? Theme.gold : Theme.navy
        glossy: false
    }

    Sprite {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        y: -17 - 33 * root.rise
        width: 164
        scale: (0.75 + 0.25 * root.rise) * (root.held ? 0.92 : 1)
        saturation: root.interactable ? 1 : 0
        transform: Scale {
            origin.x: picture.width / 2
            origin.y: picture.height
            xScale: 1 + 2 * root.squash
            yScale: 1 - 2 * root.squash
        }
    }

    Label {
        x: 14
        y: root.selected ? 120 : 130
        width: parent.width - 2 * x
        text: root.text
        size: root.selected ? 46 : Theme.labelSize
    }
}
