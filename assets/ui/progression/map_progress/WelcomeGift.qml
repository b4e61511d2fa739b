import QtQuick
import Kit

Well {
    property alias icon: picture.sprite
    property alias textName: amount.objectName

    width: 240
    height: 240

    Sprite {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 170
    }

    Label {
        id: amount

        anchors.horizontalCenter: parent.horizontalCenter
        y: 186
        maxWidth: parent.width - 20
        size: 46
        text: "X1"
    }
}
