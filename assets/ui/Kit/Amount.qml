import QtQuick
import Kit

// An icon and a number, without a plate: a price, a reward or a stat.
Item {
    id: root

    property alias icon: picture.sprite
    property alias text: label.text
    property alias color: label.color
    property alias size: label.size
    property alias textName: label.objectName
    property alias iconName: picture.objectName

    implicitWidth: label.x + label.width
    implicitHeight: picture.height

    Sprite {
        id: picture

        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(label.size * 1.5)
    }

    Label {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        x: picture.width + 10
        size: 44
    }
}
