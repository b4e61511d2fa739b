import QtQuick
import Kit

// The round "i" that opens an explanation.
TapArea {
    implicitWidth: 76
    implicitHeight: width
    bounces: true
    reach: Theme.touchSize

    Sprite {
        anchors.fill: parent
        sprite: "icons/info"
    }
}
