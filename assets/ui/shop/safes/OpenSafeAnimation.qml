import QtQuick
import Kit
import "../rewards"

// The film of a safe being cracked, over the whole game. A tap anywhere skips it.
Item {
    objectName: "OpenSafeAnimation"
    Script.name: "OpenSafeAnimation"
    anchors.fill: parent
    visible: false

    Vault {}

    SafeClip {
        objectName: "animationVideo"
        anchors.centerIn: parent
    }

    TapArea {
        objectName: "skipButton"
        anchors.fill: parent

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 140
            color: Theme.lilac
            text: "TAP TO SKIP"
        }
    }
}
