import QtQuick
import Kit

// Hangs below the feet that it is centred on.
Item {
    property alias text: nameText.text

    Label {
        id: nameText

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 50
        width: 170
        size: 28
        minSize: 20
    }
}
