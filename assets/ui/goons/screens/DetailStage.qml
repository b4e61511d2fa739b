import QtQuick
import QtQuick3D
import Kit
import Kit3D
import "../../shell/animations"

// A podium in a burst of its rarity's colour. The figure goes on the turntable.
Item {
    id: root

    property int rarity
    property string tile
    // The podium changes colour with its figure, out of sight.
    property int podiumRarity
    property real cameraX
    property bool covered: false
    property color tone: Theme.rarities[rarity].frame

    function sparkle() {
        sparkles.play();
    }

    objectName: "detailStage"
    Script.name: "ItemGoonScreenSceneController GoonAndItemRotator"
    clip: true

    Behavior on tone {
        enabled: root.visible

        ColorAnimation { duration: 400 }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.shaded(root.tone, 0.62) }
            GradientStop { position: 0.5; color: root.tone }
            GradientStop { position: 1; color: Theme.shaded(root.tone, 0.7) }
        }
    }

    ScrollingRawImage {
        id: pattern

        anchors.fill: parent
        tileSize: 360
        speed: 0.06
        opacity: 0.5
        sprite: root.tile

        Behavior on sprite {
            enabled: root.visible

            SequentialAnimation {
                NumberAnimation { target: pattern; property: "opacity"; to: 0; duration: 200 }
                PropertyAction {}
                NumberAnimation { target: pattern; property: "opacity"; to: 0.5; duration: 200 }
            }
        }
    }

    Rays {
        anchors.centerIn: parent
        width: 900
        scale: 2 * root.height / width
        glowing: false
        period: 90000
        opacity: 0.7
    }

    Stage {
        anchors.fill: parent
        opacity: root.covered ? 0 : 1

        StageCamera {
            // A tall stage looks wider, so that the broadest goons still fit across it.
            readonly property real tallness: Math.max(1, root.height / Math.max(1, root.width))

            position: Qt.vector3d(root.cameraX, 1.95, 5.9)
            eulerRotation.x: -7.2
            fieldOfView: 36 * Math.sqrt(tallness)
        }

        Prop {
            look: "podium+rarity=" + ["common", "uncommon", "epic", "legendary"][root.podiumRarity]
        }

        Node {
            objectName: "turntable"
        }
    }

    UpgradeGoonItemVFX {
        id: sparkles

        anchors.centerIn: parent
        width: parent.height * 0.55
        height: parent.height * 0.7
    }

    TapArea {
        objectName: "turnHandle"
        anchors.fill: parent
    }
}
