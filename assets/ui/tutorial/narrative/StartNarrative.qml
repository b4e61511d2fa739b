import QtQuick
import Kit
import Kit3D
import "../../fights/field"

// The opening scene, at the stadium's gate.
Rectangle {
    id: root

    // Comes in from its own side, and turns from the way it walks towards the viewer.
    component Actor: Figure {
        property real side
        property real walked: 0

        visible: false
        position: Qt.vector3d(side * (1.35 - 0.95 * walked), 0, -1.5 + 0.5 * walked)
        eulerRotation.y: -side * (62 - 32 * Math.pow(walked, 6))
        scale: Qt.vector3d(0.5, 0.5, 0.5)
    }

    Script.name: "NarrativeManager"
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.night }
        GradientStop { position: 0.16; color: Theme.purple }
        GradientStop { position: 0.4; color: Theme.orange }
    }

    Stage {
        anchors.fill: parent
        smoothEdges: accelerated

        StageCamera {
            position: Qt.vector3d(0, 0.95, 2.9)
            eulerRotation.x: -5
            fieldOfView: 44
        }
        FightMap {
            visible: true
            showsSide: false
            cheering: true
            haze: "#489e618c"
            crowdPosition: Qt.vector3d(0, 0.06, -3.95)

            LampGlow { position: Qt.vector3d(-0.94, 1.35, -2.9) }
            LampGlow { position: Qt.vector3d(0.94, 1.35, -2.9) }
        }
        Actor { objectName: "managerFigure"; side: 1 }
        Actor { objectName: "enemyFigure"; side: -1 }
    }

    TapArea {
        objectName: "mainButton"
        z: 1
        anchors.fill: parent
    }

    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        width: 900
        height: 480
        visible: !narrativePanel.visible
        sprite: "ui/logo"
    }

    Panel {
        objectName: "welcomePanel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 190
        width: 960
        height: 480
        visible: false
        color: Theme.red
        title: "MATCH DAY"

        Paragraph {
            objectName: "welcomeText"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -10
            width: 820
            size: 42
            color: Theme.ink
        }

        Badge {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 14
            height: 84
            size: 44
            color: Theme.green
            text: "TAP TO KICK OFF"
        }
    }

    Item {
        id: narrativePanel

        objectName: "narrativePanel"
        anchors.fill: parent
        visible: false

        Rectangle {
            width: parent.width
            height: 130
            color: Theme.ink

            ScarfTrim {
                y: parent.height
                width: parent.width
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 250
            color: Theme.ink

            ScarfTrim { width: parent.width }
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 470
            width: 1010

            SpeechBox { objectName: "managerSpeechBox"; textName: "managerStoryText" }
            SpeechBox { objectName: "enemySpeechBox"; textName: "enemyStoryText"; color: Theme.red; atRight: false }
            SideEmblem { objectName: "managerEmblem"; x: parent.width - width - 10; y: -110; icon: "icons/torch" }
            SideEmblem { objectName: "enemyEmblem"; x: 10; y: -110; color: Theme.red; icon: "icons/illegal"; from: -400 }

            // Only a sign: the whole screen takes the tap.
            GameButton {
                objectName: "nextButton"
                Script.name: "PulseAnimation"
                x: parent.width - width - 40
                y: 290
                width: 260
                height: 112
                enabled: false
                text: "NEXT"
            }
        }
    }
}
