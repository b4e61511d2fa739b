import QtQuick
import Kit

Menu {
    id: screen

    property bool localSelected: true

    Script.name: "ContextUpdater RankListScript"
    visible: false
    title: "RANK LIST"
    icon: "icons/medal-gold"
    color: Theme.purple
    closeName: "closeButton"

    HStack {
        id: tabs

        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        spacing: 16

        Tab { objectName: "localButton"; width: 340; icon: "icons/home"; text: "COUNTRY"; selected: screen.localSelected }
        Tab { objectName: "globalButton"; width: 340; icon: "icons/globe"; text: "GLOBAL"; selected: !screen.localSelected }

        Well {
            width: 304
            height: 100
            floorColor: Theme.night

            Label { objectName: "updateTimerText"; anchors.fill: parent; anchors.topMargin: 6; size: 32 }
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: tabs.y + tabs.height + 14
        anchors.bottomMargin: 44

        ScrollView {
            id: list

            objectName: "grid"
            anchors.fill: parent
            padding: 8
            spacing: 14

            Item { objectName: "yourSpot"; width: you.width; height: you.height }
        }

        VStack {
            objectName: "emptyText"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -100
            spacing: 30

            Sprite { width: 220; sprite: "icons/hourglass" }
            Label { size: 48; text: "NOBODY IS RANKED HERE YET" }
        }

        // It rides on the row of that index, held within the view; without one it rests below.
        RankListRow {
            id: you

            property int youInList: -1
            readonly property real lowest: list.height - height
            readonly property real rowY: list.padding + youInList * (height + list.spacing) - list.offset

            objectName: "youInRankList"
            anchors.horizontalCenter: parent.horizontalCenter
            y: youInList < 0 ? lowest : Math.max(0, Math.min(lowest, rowY))
            color: Theme.lit(Theme.gold, 0.35)
        }

        Item {
            objectName: "loadingScreen"
            anchors.fill: parent

            Blocker {}
            Backdrop {}
            Spinner { anchors.centerIn: parent }
        }
    }
}
