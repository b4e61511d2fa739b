import QtQuick
import Kit

// The way to one more screen: a picture over a word.
TapArea {
    id: root

    property alias icon: picture.sprite

    width: 246
    height: 160
    bounces: true

    Slab {
        anchors.fill: parent
        color: root.interactable ? Theme.blue : Theme.steel

        Sprite {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            y: -14
            width: 104
        }

        Label {
            y: 92
            width: parent.width
            height: 40
            text: root.text
        }
    }
}
