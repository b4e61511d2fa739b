import QtQuick
import Kit
import "../../fights/matchmaking"

// Three members of the other club to choose from. The stronger one is worth more.
Menu {
    component Opponent: VStack {
        property alias title: heading.text
        property alias color: heading.color

        spacing: 14

        Label { id: heading; size: 44 }

        PlayerTile {
            Script.name: "ClubFightMatchmakingPlayerView"
            rightInset: 240

            GameButton {
                objectName: "clubFightButton"
                Script.name: "DefaultClickOnClick"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 220
                height: 144
                size: 44
                caption: "FIGHT"
                icon: "icons/contribution"
            }
        }
    }

    objectName: "clubFightMatchmakingPanel"
    Script.name: "ClubFightMatchmakingView"
    visible: false
    topInset: 6
    bottomInset: 0
    color: Theme.navy
    title: "PICK A FIGHT"
    icon: "icons/bat"
    closeName: "closeButton"

    Spinner { objectName: "searching"; anchors.centerIn: parent }

    VStack {
        objectName: "cards"
        anchors.centerIn: parent
        spacing: 56

        Opponent { title: "HARD CASE"; color: Theme.orange }
        Opponent { title: "REGULAR"; color: Theme.gold }
        Opponent { title: "SOFT TOUCH"; color: Theme.lime }

        Label { size: 32; color: Theme.cream; text: "YOUR CHARGE IS SPENT. MAKE IT COUNT." }
    }
}
