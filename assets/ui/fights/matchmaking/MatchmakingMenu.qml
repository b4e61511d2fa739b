import QtQuick
import Kit

// The player's own standing over five opponents. It stays on during a fight, to be returned to.
Menu {
    objectName: "matchmakingMenu"
    Script.name: "MatchmakingScript"
    visible: false
    title: "RIVALS"
    icon: "icons/versus"
    closeName: "closeButton"

    Slab {
        id: own

        anchors.horizontalCenter: parent.horizontalCenter
        y: 26
        width: 1016
        height: 210
        color: Theme.blue
        glossy: false

        Portrait {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 150

            Sprite { objectName: "ownProfilePicture"; anchors.fill: parent; sizing: Sprite.Crop }
        }

        Label { objectName: "ownUsernameText"; x: 186; y: 18; width: 540; height: 70; size: 54; horizontalAlignment: Text.AlignLeft }
        Label { objectName: "ownMmrText"; x: 186; y: 104; width: 240; height: 60; size: 44; horizontalAlignment: Text.AlignLeft }
        Label { objectName: "ownGoonPowerText"; x: 436; y: 104; width: 300; height: 60; size: 44; horizontalAlignment: Text.AlignLeft }

        Well {
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 240
            height: 156
            floorColor: Theme.night

            VStack {
                anchors.centerIn: parent
                spacing: 12

                Amount { icon: "icons/charge"; textName: "chargesText" }
                Label { objectName: "chargesTimerTextMatchmaking"; color: Theme.lime }
            }
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: own.y + own.height + 10

        ScrollView { objectName: "opponents"; anchors.fill: parent }

        VStack {
            objectName: "loadingText"
            anchors.centerIn: parent
            spacing: 30

            Spinner {}
            Label { size: 48; text: "LOOKING FOR TROUBLE..." }
        }

        VStack {
            objectName: "noOpponentsText"
            anchors.centerIn: parent
            spacing: 30

            Sprite { width: 220; sprite: "icons/search" }
            Label { size: 48; text: "NOBODY IS OUT RIGHT NOW" }
        }
    }
}
