import QtQuick
import Kit
import Kit3D

// The street that a fight takes place in, and the labels that follow its figures.
Item {
    id: field

    property var sky: [Theme.night, Theme.night, Theme.night]

    // An attack slot before the fight; `next` is the one that the next goon takes.
    property Component slotIndicator: Prop {
        property bool next: false

        objectName: "slotIndicator"
        look: next ? "plate+team=00ff00+floor=58c42c" : "plate+team=ffffff+floor=b9b4cc"
        scale: Qt.vector3d(0.625, 0.4, 0.625)
    }

    // Reads this file's ids, which the linter cannot follow into an inline component here: binding
    // the file's components would let it, but the game makes `slotIndicator` in a context of its own.
    // qmllint disable unqualified
    component Place: FightMap {
        cheering: stage.visible
        showsSide: view.eulerRotation.y < -1 || stage.width > Theme.screenWidth
    }
    // qmllint enable unqualified

    Script.name: "Battlefield RandomMapChooser"
    anchors.fill: parent

    Rectangle {
        width: parent.width
        height: parent.height * 0.4
        gradient: Gradient {
            GradientStop { position: 0.12; color: field.sky[0] }
            GradientStop { position: 0.4; color: field.sky[1] }
            GradientStop { position: 0.7; color: field.sky[2] }
        }
    }

    Stage {
        id: stage

        objectName: "stage"
        anchors.fill: parent
        smoothEdges: accelerated

        StageCamera {
            id: view

            // For a 9:16 screen. A taller one sees more above and below, not less at the sides.
            property real designedFieldOfView: 40
            readonly property real stretch: Math.max(1, stage.height / Theme.screenHeight)

            objectName: "fightCamera"
            Script.name: "FightCamera"
            fieldOfView: Math.atan(Math.tan(designedFieldOfView * Math.PI / 360) * stretch) * 360 / Math.PI
            clipNear: 2
        }

        Node {
            objectName: "maps"
            // Roomier than the models are drawn, so that two brawlers fit on neighbouring cells.
            scale: Qt.vector3d(1.25, 1.25, 1.25)

            Place {
                objectName: "stadiumGate"
                sky: ["#6a4a9c", "#e8788a", "#ffc47a"]
                haze: "#489e618c"
                crowdPosition: Qt.vector3d(0, 0.06, -3.95)

                LampGlow { position: Qt.vector3d(-0.94, 1.35, -2.9) }
                LampGlow { position: Qt.vector3d(0.94, 1.35, -2.9) }
                LampGlow { position: Qt.vector3d(-1.34, 1.62, -7.1); radius: 0.7 }
                LampGlow { position: Qt.vector3d(1.34, 1.62, -7.1); radius: 0.7 }
            }
            Place {
                objectName: "docks"
                sky: ["#191a4a", "#35418f", "#8a78c8"]
                haze: "#403a4a9c"
                crowdPosition: Qt.vector3d(0, 0.08, -3)

                LampGlow { position: Qt.vector3d(-0.94, 1.35, -2.9) }
                LampGlow { position: Qt.vector3d(0.94, 1.35, -2.9) }
                LampGlow { position: Qt.vector3d(2.03, 1.15, -6.4); radius: 0.8 }
            }
            Place {
                objectName: "park"
                sky: ["#3d9cf0", "#7fd0fa", "#e0f6ff"]
                haze: "#40c8ecff"
                crowdPosition: Qt.vector3d(0, 0, -3.9)
            }
        }

        Node { objectName: "slotIndicators" }
        Node { objectName: "fighters" }
    }

    Item {
        objectName: "goonInfoCanvas"
        anchors.fill: parent
    }
}
