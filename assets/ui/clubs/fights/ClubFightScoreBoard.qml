import QtQuick
import Kit
import "../emblem"

// Both clubs with the number of stands that each holds, and the time left.
Slab {
    id: root

    property color yourColor
    property color opponentColor
    property alias timeLeft: timer.text

    component Side: Item {
        id: side

        property int score
        property color color
        property bool away: false

        x: away ? width : 0
        width: parent.width / 2
        height: parent.height
        LayoutMirroring.enabled: away
        LayoutMirroring.childrenInherit: true

        Item {
            anchors.left: parent.left
            anchors.leftMargin: 10
            y: 8
            width: 144

            ClubEmblem { width: parent.width }
        }

        Label {
            objectName: "clubNameText"
            anchors.left: parent.left
            anchors.leftMargin: 158
            y: 22
            width: side.width - 290
            height: 60
            size: 34
        }

        ProgressBar {
            anchors.left: parent.left
            anchors.leftMargin: 158
            y: 88
            width: side.width - 290
            height: 40
            maxValue: 11
            value: side.score
            fillColor: side.color
            transform: Scale { origin.x: (side.width - 290) / 2; xScale: side.away ? -1 : 1 }
        }

        Label {
            objectName: "scoreText"
            anchors.right: parent.right
            anchors.rightMargin: 18
            y: 12
            width: 100
            height: 90
            size: 80
            text: side.score
        }
    }

    objectName: "scoreBoard"
    x: -outline
    width: parent.width + 2 * outline
    height: 178
    radius: 0
    color: Theme.night
    glossy: false

    Side { objectName: "yourSide"; color: root.yourColor }
    Side { objectName: "theirSide"; color: root.opponentColor; away: true }

    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 12; height: 80; size: 64; text: ":" }

    Label {
        id: timer

        objectName: "timerText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 102
        width: 240
        height: 44
        color: Theme.gold
    }
}
