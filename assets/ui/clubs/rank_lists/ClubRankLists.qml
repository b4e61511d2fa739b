import QtQuick
import Kit
import "../directory"
import "../views"

// The best clubs, with the player's own pinned below them.
Item {
    id: root

    property bool localSelected: true

    objectName: "clubRankLists"
    Script.name: "ClubRankListsScript"
    anchors.fill: parent
    visible: false

    HStack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        spacing: 12

        Tab {
            objectName: "localButton"
            Script.name: "DefaultClickOnClick"
            width: 270
            icon: "icons/home"
            text: "LOCAL"
            selected: root.localSelected
        }

        Tab {
            objectName: "globalButton"
            Script.name: "DefaultClickOnClick"
            width: 290
            icon: "icons/globe"
            text: "GLOBAL"
            selected: !root.localSelected
        }

        Well {
            width: 440
            height: 100
            floorColor: Theme.night

            Label { objectName: "updateTimerText"; anchors.fill: parent; anchors.margins: 12; size: 32 }
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: 134

        ScrollView {
            id: list

            objectName: "grid"
            anchors.fill: parent
            anchors.bottomMargin: 250
            padding: 8
            spacing: 12
        }

        VStack {
            objectName: "emptyNotice"
            anchors.centerIn: list
            visible: false
            spacing: 30

            Sprite { width: 220; sprite: "icons/hourglass" }
            Label { size: 48; text: "NO CLUB IS RANKED HERE YET" }
        }

        LoadFailure { objectName: "ranksFailed"; anchors.centerIn: list; text: "THE RANK LISTS DIDN'T ARRIVE" }

        Slab {
            x: -outline
            anchors.top: list.bottom
            width: parent.width + 2 * outline
            height: 300
            radius: 0
            color: Theme.plum
            glossy: false

            ClubRow { objectName: "yourClubRow"; anchors.horizontalCenter: parent.horizontalCenter; y: 14 }
        }

        LoadingCover {}
    }
}
