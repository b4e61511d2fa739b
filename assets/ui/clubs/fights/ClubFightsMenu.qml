import QtQuick
import Kit

// The club's fight over the stadium, or why there is none.
Item {
    id: root

    property color yourColor: Theme.red
    property color opponentColor: Theme.blue
    property string timeLeft
    property string resultText
    property bool won: false
    property bool drawn: false

    component CornerButton: GameButton {
        Script.name: "DefaultClickOnClick"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        width: 310
        height: 108
        size: 36
    }

    Script.name: "ClubFightsMenu"
    anchors.fill: parent

    VStack {
        objectName: "loadingSubmenu"
        anchors.centerIn: parent
        spacing: 30

        Spinner {}
        Label { size: 54; text: "LOADING\nCLUB FIGHTS..." }
    }

    Item {
        objectName: "errorSubmenu"
        anchors.fill: parent
        visible: false

        Popup {
            title: "NO FIGHT TODAY"
            picture: "icons/stadium"
            pictureSize: 340
            animated: false

            Paragraph { objectName: "errorText"; size: 42 }
        }
    }

    Item {
        objectName: "fightSubmenu"
        anchors.fill: parent
        visible: false

        Item {
            anchors.fill: parent
            anchors.topMargin: 168
            clip: true

            Backdrop { tone: Theme.shaded(root.yourColor, 0.45) }

            ClubFightStadium {
                anchors.centerIn: parent
                scale: Math.max(1, Math.min(1.4, parent.height / height))
                yourColor: root.yourColor
                opponentColor: root.opponentColor
            }

            ClubFightEnded { text: root.resultText; won: root.won; drawn: root.drawn }
            ClubFightCharges { x: 20; y: 30 }

            CurrencyPill {
                anchors.right: parent.right
                anchors.rightMargin: 24
                y: 40
                icon: "icons/contribution"
                textName: "contributionPointsText"

                Item { objectName: "contributionAttractor"; width: parent.height; height: width }
            }

            CornerButton {
                objectName: "bracketButton"
                x: 20
                color: Theme.blue
                icon: "icons/versus"
                text: "MATCH-UP"
            }

            CornerButton {
                objectName: "contributionListsButton"
                x: parent.width - width - 20
                color: Theme.gold
                icon: "icons/list"
                text: "SCORERS"
            }
        }

        ClubFightScoreBoard {
            yourColor: root.yourColor
            opponentColor: root.opponentColor
            timeLeft: root.resultText ? "FULL TIME" : root.timeLeft
        }
    }

    ClubFightBracket {
        yourColor: root.yourColor
        opponentColor: root.opponentColor
        timeLeft: root.timeLeft
        ended: root.resultText !== ""
    }

    ClubFightStandPanel { yourColor: root.yourColor; opponentColor: root.opponentColor }
    ClubFightMatchmaking {}

    Menu {
        objectName: "contributionList"
        Script.name: "ClubFightContributionListView"
        visible: false
        topInset: 6
        bottomInset: 0
        color: Theme.navy
        title: "SCORERS"
        icon: "icons/contribution"
        closeName: "closeButton"

        ScrollView { objectName: "members"; anchors.fill: parent }
    }
}
