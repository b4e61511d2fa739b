import QtQuick
import Kit
import "../../progression/daily_missions"
import "../../tutorial/locks"

// The player's level of the ladder, the torches that it earns, and the next fight. A taller screen
// shows more of the picture.
Panel {
    objectName: "PveCard"
    Script.name: "PVEUIScript"
    width: 1032

    Item {
        anchors.fill: parent
        anchors.margins: 4
        anchors.bottomMargin: parent.height - ladder.y

        Sprite {
            objectName: "background"
            anchors.fill: parent
            sizing: Sprite.Crop
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -14
            radius: 44
            color: "transparent"
            border.width: 12
            border.color: Theme.navy
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: 34
            color: "transparent"
            border.width: 6
            border.color: Theme.ink
        }
    }

    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -56
        width: 620
        textName: "levelText"
    }

    Well {
        id: ladder

        x: 5
        y: actions.y - height - 16
        width: parent.width - 10
        height: 372
        radius: 0
        floorColor: Theme.night

        Rectangle {
            y: 200
            width: parent.width
            height: 164
            color: Qt.alpha(Theme.gold, 0.22)
        }

        Label { x: -28; y: 118; width: 120; height: 40; rotation: -90; size: 30; color: Theme.lilac; text: "BASE" }
        Label { x: -44; y: 262; width: 152; height: 40; rotation: -90; size: 34; color: Theme.gold; text: "BONUS" }

        ScrollView {
            objectName: "steps"
            Script.name: "ScrollRectPositioner"
            anchors.fill: parent
            anchors.leftMargin: 62
            horizontal: true
            spacing: 0
            padding: 6
        }
    }

    Item {
        id: actions

        x: 36
        y: parent.height - height - 24
        width: parent.width - 2 * x
        height: 140

        Well {
            width: 330
            height: parent.height

            Amount {
                x: 12
                y: 12
                icon: "icons/torch"
                size: 42
                textName: "torchesPerMinuteText"
            }

            ProgressBar {
                objectName: "torchesPerMinuteCooldownImage"
                x: 16
                y: 88
                width: parent.width - 2 * x
                height: 36
                fillColor: Theme.orange
            }
        }

        GameButton {
            objectName: "earnTorchesButton"
            x: 342
            width: 198
            color: Theme.gold
            size: 32
            text: "COLLECT"
        }

        GameButton {
            objectName: "pveFightButton"
            Script.name: "DefaultClickOnClick"
            anchors.right: parent.right
            width: 360
            text: "FIGHT!"

            MissionIndicator { missionType: "WinFightsPveOrPvp" }

            LockCover { Script.name: "PVETutorialLock" }
        }
    }
}
