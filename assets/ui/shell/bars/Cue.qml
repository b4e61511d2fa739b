import QtQuick
import Kit

// The badge that says something is waiting. It wobbles while the player is idle.
Badge {
    objectName: "visualQueue"
    Script.name: "ShakeIfActiveForXSecondsWithoutInput"
    anchors.right: parent.right
    y: -8
    visible: false
    text: "!"
}
