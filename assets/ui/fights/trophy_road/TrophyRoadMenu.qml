import QtQuick
import Kit

Menu {
    Script.name: "ContextUpdater PvpTrophyRoad"
    visible: false
    closeName: "closeButton"
    title: "TROPHY ROAD"
    icon: "icons/trophy"
    color: Theme.orange

    Item {
        width: parent.width
        anchors.top: parent.top
        anchors.bottom: road.top
        clip: true

        Rays {
            anchors.centerIn: cup
            width: 1000
            opacity: 0.7
        }

        HStack {
            id: cup

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -36
            spacing: 10

            Sprite { width: 270; sprite: "icons/rating" }
            Label { objectName: "ratingText"; maxWidth: 560; size: 170 }
        }

        Label {
            objectName: "nextRewardText"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: cup.bottom
            anchors.topMargin: 10
            size: 46
            color: Theme.cream
        }
    }

    Well {
        anchors.fill: road
        radius: 0
        floorColor: Theme.night
    }

    ScarfTrim { anchors.bottom: road.top; width: parent.width }
    ScarfTrim { anchors.top: road.bottom; width: parent.width }

    ScrollView {
        id: road

        // How far along the player is.
        property real reached

        objectName: "road"
        anchors.bottom: back.top
        anchors.bottomMargin: 56
        width: parent.width
        height: 760
        horizontal: true
        arranged: false
        padding: 0
        freeLength: 0
        freeContent: [
            // The bar is only as long as the view, and follows it.
            ProgressBar {
                x: road.offset - 40
                y: 532
                width: road.width + 80
                height: 56
                value: (road.reached - x) / width
                fillColor: Theme.gold
            },
            Slab {
                x: road.reached - width / 2
                y: 672
                z: 1
                width: 150
                height: 76
                color: Theme.red

                Label { anchors.centerIn: parent; text: "YOU" }
            },
            Rectangle {
                x: road.reached - width / 2
                y: 520
                z: -1
                width: 18
                height: 160
                radius: 8
                color: Theme.red
                border.width: 4
                border.color: Theme.ink
            }
        ]
    }

    GameButton {
        id: back

        objectName: "scrollBackButton"
        Script.name: "DefaultClickOnClick"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 56
        width: 520
        height: 120
        color: Theme.blue
        text: "BACK TO ME"
    }
}
