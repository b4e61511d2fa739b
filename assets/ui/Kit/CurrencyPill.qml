import QtQuick
import Kit

// An amount with its icon breaking out on the left. Naming `plusName` adds a shop button.
Item {
    id: root

    property alias icon: picture.sprite
    property alias text: amount.text
    property alias color: amount.color
    property alias size: amount.size
    property alias textName: amount.objectName
    property alias iconName: picture.objectName
    property string plusName

    implicitWidth: 250
    implicitHeight: 68

    Well {
        anchors.fill: parent
        anchors.leftMargin: 30
        floorColor: Theme.night
        border.width: 5
    }

    Sprite {
        id: picture

        anchors.verticalCenter: parent.verticalCenter
        x: -8
        width: Math.round(root.height * 1.36)
    }

    Label {
        id: amount

        anchors.verticalCenter: parent.verticalCenter
        anchors.left: picture.right
        anchors.right: plus.left
        anchors.rightMargin: plus.active ? 4 : 16
        size: Math.round(root.height * 0.6)
    }

    Loader {
        id: plus

        anchors.right: parent.right
        active: root.plusName !== ""
        // The loaded part reads this file's ids, which the linter cannot follow there.
        // qmllint disable unqualified
        sourceComponent: IconButton {
            objectName: root.plusName
            width: root.height - 6
            height: root.height
            color: Theme.green
            icon: "icons/plus"
        }
        // qmllint enable unqualified
    }
}
