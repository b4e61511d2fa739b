import QtQuick
import Kit

// Pinned to the corner of an offer that is reduced.
Badge {
    property int percentage

    anchors.right: parent.right
    anchors.rightMargin: -8
    y: -14
    visible: percentage !== 0
    rotation: 8
    size: 50
    text: `-${percentage}%`
}
