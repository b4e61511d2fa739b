import QtQuick
import Kit
import "../map"

// The ring is the production cycle; it turns gold when the business waits to be collected. The chip
// at its side shows who works there.
MapPin {
    id: root

    property string amount
    property string worker
    readonly property bool waiting: progress >= 1

    Script.name: "CollectButtonScript"
    icon: "icons/cash"
    iconSaturation: amount ? 1 : 0.15
    progress: 0
    ringColor: waiting ? Theme.gold : Theme.lit(Theme.green, 0.25)
    text: amount
    captionColor: waiting ? Theme.green : Theme.navy
    beckons: waiting

    Slab {
        x: 88
        y: -16
        width: 62
        height: 64
        visible: root.worker !== ""
        radius: 20
        outline: 5
        lip: 4
        glossy: false

        Sprite {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 60
            sprite: root.worker
        }
    }

    Sprite {
        x: 92
        y: -8
        width: 46
        visible: root.worker === ""
        sprite: "icons/plus"
    }
}
