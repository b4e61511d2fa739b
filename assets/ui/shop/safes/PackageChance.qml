pragma ComponentBehavior: Bound
import QtQuick
import Kit

// One package of a consumable safe, and its chance.
Well {
    id: root

    // Of { icon, count }.
    property var goods: []
    property string chance

    width: 388
    height: 118

    Row {
        x: 8
        y: 20

        Repeater {
            model: root.goods

            Sprite {
                id: picture

                required property var modelData

                width: 86
                sprite: modelData.icon

                Label { y: -4; size: 28; color: Theme.lime; text: "X" + picture.modelData.count }
            }
        }
    }

    Label {
        x: 268
        anchors.verticalCenter: parent.verticalCenter
        width: 114
        text: root.chance
    }
}
