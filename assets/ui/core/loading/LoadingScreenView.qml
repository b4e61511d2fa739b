import QtQuick
import Kit

// What the player looks at while the game loads.
Item {
    id: root

    // True once, after moving to another county.
    property bool crossover: false

    Script.name: "LoadingScreenScript"
    anchors.fill: parent

    // The picture below is opaque, so what it covers is painted only when there is time.
    Curtain { objectName: "curtain" }

    Blocker {}

    MatchNight {
        anchors.fill: parent
        travelling: root.crossover
    }

    Sprite {
        id: logo

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.crossover ? 90 : root.height * 0.045
        width: root.crossover ? 525 : 900
        height: width * 480 / 900
        sprite: "ui/logo"
    }

    VStack {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: logo.bottom
        spacing: 20
        visible: root.crossover

        Label {
            text: "NEXT STOP"
            size: Theme.headingSize
            color: Theme.lime
        }

        Ribbon { textName: "countyNameText" }
    }

    Well {
        id: tip

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 350
        width: 920
        height: 140
        floorColor: Theme.night
        border.width: 5

        Sprite {
            anchors.verticalCenter: parent.verticalCenter
            x: -30
            width: 110
            sprite: "icons/torch"
        }

        Label {
            objectName: "loadingSomethingText"
            anchors.fill: parent
            anchors.leftMargin: 90
            anchors.rightMargin: 40
            wrap: true
            color: Theme.cream
        }
    }

    Label {
        id: status

        objectName: "loadingText"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: tip.bottom
        anchors.topMargin: 44
        size: Theme.headingSize
    }

    ProgressBar {
        id: bar

        objectName: "loadingBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: tip.bottom
        anchors.topMargin: 140
        width: 860
        height: 72
        fillColor: Theme.gold
        textName: "percentageText"
    }

    GameButton {
        objectName: "playButton"
        anchors.centerIn: bar
        anchors.verticalCenterOffset: 14
        width: 480
        text: "PLAY"
        visible: false
    }

    Label {
        objectName: "versionText"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        size: Theme.captionSize
        color: Theme.lilac
    }
}
