import QtQuick
import Kit3D

// Ten figures on a dressed street: a picture to judge the 3D kit by, and a load to time it with.
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#6a4a9c" }
        GradientStop { position: 0.09; color: "#e8788a" }
        GradientStop { position: 0.2; color: "#ffc47a" }
    }

    Stage {
        anchors.fill: parent

        StageCamera {
            position: Qt.vector3d(0, 5.6, 8.2)
            eulerRotation.x: -29.6
            fieldOfView: 36
            clipNear: 3
        }
        Prop {
            look: "street"
            detail: 0.4
            outline: 1.6
            scale: Qt.vector3d(0.5, 0.5, 0.5)
            hazeColor: "#5c9e618c"
            hazeFrom: 2.3
            hazeTo: 5
        }
        Repeater3D {
            model: [
                ["tank", "Attacking"], ["slick+item.wetFish", "Attacking"],
                ["bigMo+item.nailBat", "Attacking"], ["kingKrush", "Fighting"],
                ["pip+item.redFlare", "Cheering"], ["theGuvnor+item.stolenCup", "Fighting"],
                ["ghost+item.leadPipe", "Walking"], ["madMorag+item.fryingPan", "Walking"],
                ["lump+item.trafficCone", "Fighting"], ["elFuego", "Fighting"]
            ]

            Figure {
                required property int index
                required property var modelData
                readonly property bool home: index % 2 === 0
                readonly property int row: index / 2

                look: modelData[0]
                startBools: [modelData[1]]
                distant: true
                outlineColor: home ? "#1c5fe0" : "#e01c2c"
                outlineWidth: 5
                position: Qt.vector3d((home ? -0.35 : 0.35) * (1 + row % 2 * 2), 0, 2.4 - row * 1.05)
                eulerRotation.y: home ? 55 : -55
                scale: Qt.vector3d(0.5, 0.5, 0.5)
            }
        }
    }
}
