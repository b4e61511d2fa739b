import QtQuick
import Kit

// An advert for one of the town's own businesses, over the whole screen.
Rectangle {
    id: root

    function bounce() {
        entrance.restart();
    }

    Script.name: "HouseAdvert"
    anchors.fill: parent
    color: Theme.blue

    Blocker {}

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.shaded(root.color, 0.5) }
            GradientStop { position: 0.42; color: root.color }
            GradientStop { position: 1; color: Theme.shaded(root.color, 0.65) }
        }
    }

    Item {
        anchors.centerIn: parent
        width: Theme.screenWidth
        height: Theme.screenHeight

        Rays {
            anchors.centerIn: picture
            width: 1500
        }

        Badge {
            x: 36
            anchors.verticalCenter: progress.verticalCenter
            color: Theme.night
            text: "ADVERT"
        }

        ProgressBar {
            id: progress
            objectName: "progress"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 36
            y: 60
            width: 640
            height: 68
            text: "REWARD IN 6"
        }

        CloseButton {
            objectName: "closeButton"
            x: parent.width - width - 36
            anchors.verticalCenter: progress.verticalCenter
        }

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 220
            width: 1020
            text: "HONEST KEV'S SAFES"
            textName: "brand"
        }

        Sprite {
            id: picture
            objectName: "picture"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 470
            width: 760
            height: 600
            sprite: "safes/gold"
        }

        Label {
            id: line
            objectName: "line"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1130
            width: 940
            height: 270
            wrap: true
            size: 72
            text: "WORRIED ABOUT BURGLARS?"
        }

        GameButton {
            objectName: "offerButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1430
            width: 620
            height: 116
            color: Theme.gold
            text: "BOOK A HOME VISIT"
        }

        Paragraph {
            objectName: "smallPrint"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1580
            width: 980
            size: 32
            color: Theme.cream
            text: "Please tell Kev when you are going on holiday."
        }

        GameButton {
            id: rewardButton
            objectName: "rewardButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1700
            width: 720
            height: 156
            visible: false
            icon: "icons/gift"
            text: "COLLECT REWARD"
        }

        Paragraph {
            anchors.centerIn: rewardButton
            visible: !rewardButton.visible
            color: Theme.white
            text: "Watch to the end to earn your reward."
        }
    }

    NumberAnimation {
        id: entrance
        targets: [picture, line]
        property: "scale"
        from: 0.5
        to: 1
        duration: 320
        easing.type: Easing.OutBack
    }
}
