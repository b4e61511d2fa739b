pragma ComponentBehavior: Bound
import QtQuick
import Kit
import "../../goons/cards"

// The three places of a hustle.
Row {
    id: root

    property real slotWidth
    property color tone

    component Slot: TapArea {
        objectName: "slot"
        width: root.slotWidth
        height: card.height
        bounces: true

        Slab {
            anchors.fill: parent
            visible: !card.visible
            color: root.tone
            glossy: false

            Sprite {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -parent.height * 0.1
                width: parent.width * 0.9
                sprite: "icons/unassigned-goon"
            }

            Sprite {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - height - 10
                width: parent.width * 0.34
                sprite: "icons/plus"
            }
        }

        GoonCard {
            id: card

            width: parent.width
        }
    }

    spacing: slotWidth * 0.2

    Slot {}
    Slot {}
    Slot {}
}
