import QtQuick
import Kit

// Green upgrades or confirms, gold buys or browses, blue is secondary, red closes.
TapArea {
    id: root

    property color color: Theme.green
    property alias caption: captionLabel.text
    property alias icon: picture.sprite
    property real size: Math.min(Theme.headingSize, Math.round(height * 0.44))
    property real iconSize: size * 1.4
    property alias textColor: label.color
    property alias radius: slab.radius
    property alias lip: slab.lip
    property alias textName: label.objectName
    property alias captionName: captionLabel.objectName
    property alias iconName: picture.objectName

    implicitWidth: 400
    implicitHeight: 140
    bounces: true

    Slab {
        id: slab

        // The parts are placed by hand, which is cheaper than positioners and needs no frame.
        readonly property real iconSpace: picture.sprite ? root.iconSize + (label.text ? 10 : 0) : 0
        readonly property real lineY: (container.height + (captionLabel.text ? 38 : 0)) / 2

        anchors.fill: parent
        color: root.interactable ? root.color : Theme.steel
        radius: Math.min(Theme.radius, Math.round(height * 0.28))
        lip: Math.min(Theme.lip, Math.round(height * 0.09))

        Label {
            id: captionLabel

            x: 12
            y: slab.lineY - root.size * 0.5 - 38
            width: parent.width - 24
            size: 32
            color: Theme.cream
        }

        Sprite {
            id: picture

            x: (parent.width - slab.iconSpace - label.width) / 2
            y: slab.lineY - height / 2
            width: root.iconSize
            saturation: root.interactable ? 1 : 0.3
        }

        Label {
            id: label

            x: picture.x + slab.iconSpace
            y: slab.lineY - height / 2
            maxWidth: Math.max(1, root.width - slab.iconSpace - 44)
            text: root.text
            size: root.size
        }
    }
}
