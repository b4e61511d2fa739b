import QtQuick
import Kit

// The look of a buy button, on a shelf that takes the tap as a whole.
Slab {
    property alias text: label.text

    height: 96
    lip: 9
    color: Theme.gold

    Label {
        id: label

        anchors.centerIn: parent
        width: parent.width - 20
        size: 44
    }
}
