import QtQuick
import Kit

// What one tab of the shop shows.
ScrollView {
    anchors.fill: parent
    visible: false
    padding: 26
    spacing: 16
}
