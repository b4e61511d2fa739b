import QtQuick
import Kit

// Stands on the point over a goon's head.
Item {
    property alias power: powerText.text
    property alias level: levelText.text
    property alias epaulette: epauletteImage.sprite

    Label {
        id: powerText

        anchors.horizontalCenter: parent.horizontalCenter
        y: -46
        size: 30
        color: Theme.gold
    }
    HStack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -16
        spacing: 2

        Sprite { id: epauletteImage; width: 38 }
        Label { id: levelText; size: 26 }
    }
}
