import QtQuick
import Kit
import "../../tutorial/context"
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
        anchors.verticalCenterOffset: heap.length > 0 ? 160 : 0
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

    TutorialContextMarker { context: "OpenSafeAnimation" }
}
