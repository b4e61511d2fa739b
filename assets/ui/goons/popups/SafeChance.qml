import QtQuick
import Kit

// A kind of safe and the chance that it holds something.
Well {
    property alias icon: picture.sprite
    property alias name: caption.text

    width: 250
    height: 280

    Sprite {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 164
    }

    BodyText {
        id: caption

        y: 182
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        objectName: "texts"
        y: 224
        width: parent.width
        size: 42
    }
}
