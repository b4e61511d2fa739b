import QtQuick
import Kit
import "../views"

// The two clubs of a fight side by side, and the time that they have left.
Item {
    id: root

    property color yourColor
    property color opponentColor
    property string timeLeft
    property bool ended: false

    component Side: Panel {
        id: side

        width: 516
        height: 940

        VStack {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 36
            spacing: 16

            EmblemStage { width: 410; height: 330; tone: side.color }
            Label { objectName: "clubNameText"; width: 420; height: 56; size: 46 }
            Stat { width: 410; icon: "icons/rating"; caption: "Club rating"; textName: "ratingText" }
            Stat { width: 410; icon: "icons/team"; caption: "Members"; textName: "memberCountText" }
            Paragraph { objectName: "messageText"; width: 410; height: 130; size: 30 }
        }
    }

    objectName: "bracketSubmenu"
    Script.name: "ClubFightsBracketSubmenuView"
    anchors.fill: parent
    visible: false

    VStack {
        anchors.centerIn: parent
        spacing: 24

        Ribbon { text: root.ended ? "FIGHT ENDED" : root.timeLeft }

        Item {
            width: 1048
            height: 940

            Side { objectName: "yourSide"; color: root.yourColor }
            Side { objectName: "theirSide"; x: parent.width - width; color: root.opponentColor }
            Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 130; width: 190; sprite: "icons/versus" }
        }

        GameButton {
            objectName: "stadiumButton"
            Script.name: "BackClickOnClick"
            width: 460
            icon: "icons/stadium"
            text: "STADIUM"
        }
    }
}
