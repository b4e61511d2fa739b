import QtQuick
import Kit
import Kit3D

// A window into the dressing room.
Rectangle {
    property Component goonFigure: Figure {
        objectName: "levelledGoon"
        distant: true
        scale: Qt.vector3d(0.56, 0.56, 0.56)
    }
    property Component levelLabel: Label {
        objectName: "levelLabel"
        size: 28
    }

    Script.name: "GoonLevelUpHandler"
    visible: false
    radius: 20
    color: Theme.ink

    Stage {
        objectName: "roomStage"
        anchors.fill: parent
        anchors.margins: 8

        StageCamera {
            objectName: "roomCamera"
            position: Qt.vector3d(-1, 1.75, 6)
            eulerRotation.x: -6.8
            fieldOfView: 22
        }
        Prop {
            objectName: "room"
            look: "dressingRoom"
            x: -1
            detail: 0.5
        }
        Node { objectName: "goonsParent" }
    }

    Item {
        objectName: "goonsLevelCanvas"
        anchors.fill: parent
    }
}
