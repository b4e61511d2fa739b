pragma ComponentBehavior: Bound
import QtQuick

// A row of exclusive choices with a marker that glides between them. Its owner sets
// `currentIndex`, on `activated` or on the clicks of the choices that `names` names.
Well {
    id: root

    property var labels: []
    property var names: []
    property int currentIndex
    readonly property real cellWidth: width / Math.max(1, labels.length)

    signal activated(int index)

    implicitWidth: 600
    implicitHeight: 84
    radius: Theme.radius
    floorColor: Theme.plum
    border.width: 5

    Slab {
        x: root.currentIndex * root.cellWidth
        y: -4
        width: root.cellWidth
        height: root.height + 4

        Behavior on x {
            NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
        }
    }

    Repeater {
        model: root.labels

        TapArea {
            id: choice

            required property int index
            required property string modelData
            readonly property bool current: index === root.currentIndex

            objectName: root.names[index] ?? ""
            x: index * root.cellWidth
            width: root.cellWidth
            height: root.height
            text: modelData
            onClicked: root.activated(index)

            Label {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: choice.current ? -8 : 0
                width: parent.width - 28
                text: choice.text
                size: 42
                color: choice.current ? Theme.white : Theme.lilac
            }
        }
    }
}
