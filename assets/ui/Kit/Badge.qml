import QtQuick

// A count or a short word pinned to the corner of something.
Slab {
    property alias text: label.text
    property alias size: label.size
    property alias textName: label.objectName

    implicitWidth: Math.max(height, label.width + 30)
    implicitHeight: label.size + 24
    radius: height / 2
    outline: 5
    lip: 5
    glossy: false
    color: Theme.red

    Label {
        id: label

        anchors.centerIn: parent
        size: 32
    }
}
