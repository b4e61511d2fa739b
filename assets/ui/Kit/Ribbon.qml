import QtQuick
import Kit

// A title banner.
Sprite {
    id: root

    property alias text: title.text
    property alias textName: title.objectName

    implicitWidth: 860
    implicitHeight: width * 166 / 860
    sprite: "ui/ribbon"

    Label {
        id: title

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.height * 0.12
        width: root.width * 0.74
        size: Math.round(root.height * 0.44)
    }
}
