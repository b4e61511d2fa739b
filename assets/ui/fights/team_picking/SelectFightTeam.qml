import QtQuick
import Kit
import "../../goons/teams"

// A saved team, which one tap sends onto the field.
TapArea {
    width: 740
    height: 270
    bounces: true

    Slab {
        anchors.fill: parent
        color: Theme.plum
        glossy: false

        Label {
            objectName: "teamNameText"
            x: 22
            y: 26
            width: 470
            horizontalAlignment: Text.AlignLeft
        }
        Amount {
            anchors.right: parent.right
            anchors.rightMargin: 22
            y: 12
            icon: "icons/power"
            size: 36
            color: Theme.gold
            textName: "teamPowerText"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 78
            spacing: 10
            // Taps go through to the whole card.
            enabled: false

            Repeater {
                model: 5

                TeamMember { width: 130 }
            }
        }
    }
}
