import QtQuick
import Kit

// An amount between two arrows, which repeat while they are held.
Item {
    id: root

    property int amount: 1
    property alias textName: label.objectName

    Script.name: "LeftRightArrows"
    implicitWidth: 520
    implicitHeight: 112

    Well {
        anchors.fill: parent
        anchors.margins: 10
        floorColor: Theme.night
        border.width: 5

        Label {
            id: label

            anchors.centerIn: parent
            width: parent.width - 220
            text: root.amount
            size: 60
        }
    }

    IconButton {
        objectName: "leftButton"
        Script.name: "ButtonOnHold"
        color: Theme.gold
        icon: "icons/previous"
        iconSize: 54
    }

    IconButton {
        objectName: "rightButton"
        Script.name: "ButtonOnHold"
        anchors.right: parent.right
        color: Theme.gold
        icon: "icons/next"
        iconSize: 54
    }
}
