import QtQuick
import Kit

// A building's name, and a business's level. It fades in while a finger rests on the map.
Item {
    id: root

    property bool shown: false
    property string name
    property string level
    property string icon

    z: 1
    opacity: shown ? 1 : 0

    Behavior on opacity {
        id: fade

        NumberAnimation { duration: fade.targetValue > 0 ? 1000 : 200 }
    }

    Loader {
        anchors.centerIn: parent
        active: root.opacity > 0
        // The loaded part reads this file's ids, which the linter cannot follow there.
        // qmllint disable unqualified
        sourceComponent: Slab {
            width: title.width + 96
            height: 62
            radius: 22
            outline: 5
            lip: 6
            color: Theme.navy
            glossy: false

            Label {
                id: title

                anchors.verticalCenter: parent.verticalCenter
                x: 66
                maxWidth: 290
                size: 30
                text: root.name
            }

            Sprite {
                anchors.verticalCenter: parent.verticalCenter
                x: -14
                width: 74
                sprite: root.icon
            }

            Badge {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 42
                visible: root.level !== ""
                size: 26
                color: Theme.gold
                text: root.level
            }
        }
        // qmllint enable unqualified
    }
}
