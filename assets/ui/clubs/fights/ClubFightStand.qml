import QtQuick
import Kit

// One stand of the stadium. The bat shows that it can be attacked.
TapArea {
    id: root

    property int place
    property alias isMainNode: picture.isMainNode
    property alias ownerColor: picture.ownerColor
    property color yourColor
    property color opponentColor
    property int yourPossession
    property int opponentPossession

    component Marker: Label {
        id: marker

        anchors.horizontalCenter: parent.horizontalCenter
        visible: false
        size: 90

        NumberAnimation on y { running: marker.visible; from: 50; to: -30; duration: 1000 }
    }

    Script.name: "ClubFightNodeView DefaultClickOnClick"
    width: isMainNode ? 236 : 204
    height: picture.height + 24
    bounces: true

    ClubFightStandPicture { id: picture; width: parent.width }

    ClubFightShareBar {
        anchors.bottom: parent.bottom
        x: 8
        width: parent.width - 16
        height: 40
        yourColor: Qt.darker(root.yourColor, 1 / 0.69)
        opponentColor: Qt.darker(root.opponentColor, 1 / 0.69)
        yourPossession: root.yourPossession
        opponentPossession: root.opponentPossession

        Label {
            anchors.fill: parent
            size: 28
            text: `${root.yourPossession} - ${root.opponentPossession}`
        }
    }

    Item {
        id: bat

        objectName: "batImage"
        x: parent.width - 80
        y: -26
        width: 96
        height: width

        Glow { anchors.centerIn: parent; width: 170 }

        Sprite {
            anchors.fill: parent
            sprite: "icons/bat"

            SequentialAnimation on rotation {
                running: bat.visible
                loops: Animation.Infinite

                NumberAnimation { to: 12; duration: 700; easing.type: Easing.InOutSine }
                NumberAnimation { to: -24; duration: 260; easing.type: Easing.OutBack }
            }
        }
    }

    Marker { objectName: "possessionIncreaseText"; color: Theme.lime }
    Marker { objectName: "possessionDecreaseText"; color: Theme.red }
}
