import QtQuick
import Kit
import "../views"

// A leader on the way out hands the club over, or disbands it.
Popup {
    component CoLeader: TapArea {
        id: row

        property bool selected: false
        property alias picture: face.sprite
        property alias rating: score.text

        objectName: "coLeader"
        Script.name: "DefaultClickOnClick"
        width: 784
        height: 170

        Tile {
            anchors.fill: parent
            color: row.selected ? Theme.lit(Theme.gold, 0.45) : Theme.white

            Portrait { id: face; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 116 }

            Label {
                objectName: "usernameText"
                x: 150
                y: 14
                width: 490
                height: 58
                size: 44
                horizontalAlignment: Text.AlignLeft
            }

            Amount { id: score; x: 148; y: 78; size: 36; icon: "icons/rating" }

            Sprite {
                x: 660
                anchors.verticalCenter: parent.verticalCenter
                sprite: row.selected ? "icons/checkbox-on" : "icons/checkbox-off"
            }
        }
    }

    component Confirm: GameButton {
        Script.name: "DefaultClickOnClick"
        width: 620
        size: 48
        color: Theme.red
    }

    Script.name: "PopUpPanelScript LeaderLeavePanelScript"
    title: "STEP DOWN?"
    picture: "ranks/leader"
    pictureSize: 220
    closeName: "closeButton"

    Spinner { objectName: "loadingScreen" }
    LoadFailure { objectName: "coLeadersFailed"; text: "THE MEMBERS DIDN'T TURN UP" }

    VStack {
        objectName: "chooseSuccessor"
        visible: false
        spacing: 22

        Paragraph { text: "A club needs a leader. Which co-leader takes over when you leave?" }
        CoLeader {}
        CoLeader {}
        Confirm { objectName: "handOverButton"; text: "HAND OVER & LEAVE" }
    }

    VStack {
        objectName: "disband"
        visible: false
        spacing: 32

        Paragraph { text: "There is no co-leader to take over. Leaving disbands the club for good." }
        Confirm { objectName: "disbandButton"; text: "DISBAND THE CLUB" }
    }
}
