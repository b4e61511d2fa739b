import QtQuick
import Kit
import "../../shell/animations"

// A button that fills while it is held. It costs torches and something more.
TapArea {
    id: button

    property color color: Theme.green
    property alias caption: captionLabel.text
    property alias price: priceLabel.text
    property alias extraIcon: extra.icon
    property alias extraCount: extra.text
    property alias hint: hintBadge.text

    property real fill: 0
    property bool hinting: false
    property bool shining: false

    implicitWidth: 560
    implicitHeight: 150
    scale: 1 + 0.1 * fill

    Slab {
        anchors.fill: parent
        color: button.color

        Rectangle {
            width: parent.width * button.fill
            height: parent.height
            radius: 22
            color: Theme.white
            opacity: 0.6
        }

        Label {
            id: captionLabel

            y: 16
            width: parent.width
            size: 32
            color: Theme.cream
        }

        HStack {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 48
            spacing: 6

            Amount { id: priceLabel; icon: "icons/torch"; size: 46 }
            Amount { id: extra; size: 46 }
        }
    }

    ButtonGlassAnimation {
        visible: button.shining
    }

    Badge {
        id: hintBadge

        anchors.horizontalCenter: parent.horizontalCenter
        y: -40
        visible: button.hinting
        size: 28
    }
}
