import QtQuick
import Kit

// A value in a well, with an icon and a caption that says what it is.
Well {
    property alias icon: picture.sprite
    property alias caption: heading.text
    property alias text: value.text
    property alias textName: value.objectName

    implicitWidth: 380
    implicitHeight: 116

    Sprite {
        id: picture

        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 3
        x: 12
        width: sprite ? 80 : 0
    }

    BodyText {
        id: heading

        x: value.x + 2
        y: parent.height / 2 - 40
        width: value.width
    }

    Label {
        id: value

        x: picture.width + 22
        y: parent.height / 2 + 2
        width: parent.width - x - 12
        size: 42
        horizontalAlignment: Text.AlignLeft
    }
}
