import QtQuick
import Kit

// Hangs below the feet that it is centred on. A long name takes a second line rather than growing
// into the names beside it, and the goon's own screen shows it whole.
Item {
    property alias text: nameText.text

    Label {
        id: nameText

        anchors.horizontalCenter: parent.horizontalCenter
        y: 32
        width: 136
        height: 64
        size: 28
        minSize: 26
        wrap: true
        lineSpacing: 0.9
        verticalAlignment: Text.AlignTop
    }
}
