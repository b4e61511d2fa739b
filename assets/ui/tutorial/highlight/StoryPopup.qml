import QtQuick
import Kit
import Kit3D

// What the manager, or the enemy, has to say about the current step.
TapArea {
    id: root

    property alias speakerName: name.text
    property alias backdrop: backdrop.sprite
    property bool hostile: false
    property bool awaitsTap: false
    // Up, centre or down.
    property int place: 1

    function popIn() {
        entrance.restart();
    }

    x: (parent.width - width) / 2
    y: parent.height * (place + 1) / 4 - height / 2
    width: 1010
    height: 290

    // While there is nothing else to tap, a tap anywhere goes on.
    MouseArea {
        z: 1
        anchors.centerIn: parent
        width: 2 * root.parent.width
        height: 2 * root.parent.height
        enabled: root.awaitsTap
        onClicked: root.clicked()
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -12
        visible: root.awaitsTap
        radius: Theme.radius + 24
        color: Theme.highlight
        border.width: 4
        border.color: Theme.ink
    }

    Panel {
        anchors.fill: parent
        color: root.hostile ? Theme.red : Theme.navy

        BodyText {
            objectName: "storyText"
            anchors.fill: parent
            anchors.margins: 22
            anchors.leftMargin: 272
            anchors.rightMargin: 34
            size: 40
            wrap: true
            color: Theme.ink
        }
    }

    Item {
        x: 22
        y: -44
        width: 250
        height: 290

        Sprite {
            id: backdrop

            anchors.fill: parent
            anchors.margins: 4
            sizing: Sprite.Crop
        }

        Stage {
            anchors.fill: backdrop

            StageCamera {
                position: Qt.vector3d(0, root.hostile ? 1.85 : 1.4, 3.6)
                fieldOfView: 25
            }
            Figure {
                objectName: "speaker"
                shadow: false
                eulerRotation.y: 14
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: "transparent"
            border.width: 8
            border.color: Theme.ink
        }

        Badge {
            id: name

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.bottom
            height: 58
            size: 34
            color: root.hostile ? Theme.red : Theme.blue
        }
    }

    Badge {
        anchors.right: parent.right
        anchors.rightMargin: 44
        anchors.verticalCenter: parent.bottom
        anchors.verticalCenterOffset: -8
        height: 62
        visible: root.awaitsTap
        size: 32
        color: Theme.green
        text: "TAP TO GO ON"
    }

    NumberAnimation on scale {
        id: entrance

        running: false
        from: 0.9
        to: 1
        duration: 200
        easing.type: Easing.OutBack
    }
}
