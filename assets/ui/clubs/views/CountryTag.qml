import QtQuick
import Kit

// A flag and its country's code.
Item {
    property alias flag: picture.sprite
    property alias code: label.text
    property alias color: label.color

    implicitWidth: 120
    implicitHeight: 48

    Rectangle {
        width: 62
        height: 48
        visible: picture.sprite !== ""
        color: Theme.ink
        radius: 4

        Sprite { id: picture; anchors.fill: parent; anchors.margins: 3 }
    }

    BodyText { id: label; x: 68; width: 52; height: parent.height }
}
