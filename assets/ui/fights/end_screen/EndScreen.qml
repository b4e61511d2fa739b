import QtQuick
import Kit

Item {
    id: screen

    property alias picture: illustration.sprite
    property bool victory: false

    component Side: Item {
        property alias color: strip.color

        width: 980

        Slab {
            id: strip

            width: parent.width
            height: 56
            radius: 20
            lip: 5
            glossy: false

            HStack {
                anchors.centerIn: parent
                spacing: 14

                Sprite { objectName: "flag"; width: 44; height: 33 }
                Label { objectName: "username"; maxWidth: 800; size: 32 }
            }
        }
        Row { objectName: "goons"; anchors.horizontalCenter: parent.horizontalCenter; y: 62; spacing: 10 }
    }

    Script.name: "EndScreen"
    anchors.centerIn: parent
    width: Theme.screenWidth
    height: Theme.screenHeight

    Rays {
        anchors.centerIn: illustration
        width: 1100
        visible: screen.victory && !room.visible
    }
    Sprite {
        id: illustration

        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        width: 500
        height: 375
    }
    LevelUpRoom {
        id: room

        objectName: "levelUpRoom"
        x: 50
        y: 130
        width: parent.width - 2 * x
        height: 480
    }
    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        textName: "resultText"
    }

    Panel {
        x: 14
        y: 590
        width: parent.width - 2 * x
        height: 1240
        color: screen.victory ? Theme.navy : Theme.plum

        ProgressBar {
            objectName: "severityBar"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            width: 880
            height: 70
        }
        Label {
            objectName: "drawText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            size: 48
            text: "IT WAS A DRAW."
        }

        Side { objectName: "attackerSide"; x: 12; y: 112; color: Theme.blue }
        Side { objectName: "defenderSide"; x: 12; y: 566; color: Theme.red }

        Well {
            objectName: "rewardBackground"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 968
            width: 880
            height: 136
        }
        HStack {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1038 - height / 2
            spacing: 70

            Amount { objectName: "torchesReward"; icon: "icons/torch"; size: 60; color: Theme.lime }
            // As tall as the well's floor allows, with the count on the safe's own ribbon.
            Sprite {
                objectName: "safesReward"
                width: 112

                Label {
                    objectName: "safesCount"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Math.round(parent.height * 0.78)
                    size: Theme.captionSize - 2
                    text: "x1"
                }
            }
            Label { objectName: "mmrReward"; size: 60 }
            Amount { objectName: "clubRatingReward"; icon: "icons/clubs"; size: 60; color: Theme.lime }
        }
    }

    Confetti { visible: screen.victory; height: 600; count: 24 }

    GameButton {
        property bool retreats: false

        objectName: "homeButton2"
        Script.name: "BackButtonScript"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1756
        width: 520
        text: "CONTINUE"
    }
}
