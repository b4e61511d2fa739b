import QtQuick
import Kit

// One point of an explanation: a picture beside a sentence.
Well {
    property alias icon: picture.sprite
    property alias text: sentence.text

    width: 784
    height: 150

    Sprite {
        id: picture

        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 120
    }

    BodyText {
        id: sentence

        anchors.fill: parent
        anchors.margins: 14
        anchors.leftMargin: 150
        wrap: true
        size: 34
    }
}
