import QtQuick
import Kit

// One thing that a hustle pays.
Well {
    property alias icon: picture.sprite
    property alias iconName: picture.objectName
    property alias caption: note.text

    width: 292
    height: 190

    Sprite {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 120
    }

    HStack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 134
        spacing: 10

        Label { objectName: "rewardAmount"; size: 46 }
        BodyText { id: note; visible: text !== "" }
    }
}
