import QtQuick
import Kit
import "../emblem"

// The stand that was tapped: who holds it, both shares, and the way to attack it.
Rectangle {
    id: root

    property alias yourColor: shares.yourColor
    property alias opponentColor: shares.opponentColor
    property alias yourPossession: shares.yourPossession
    property alias opponentPossession: shares.opponentPossession
    property alias ownerColor: picture.ownerColor

    component Side: VStack {
        spacing: 0

        ClubEmblem { width: 150 }
        Label { objectName: "clubNameText"; width: 250; height: 44; size: 30 }
    }

    component Notice: Well {
        property alias icon: mark.sprite
        property alias text: words.text

        width: 784
        height: 140

        Sprite { id: mark; x: 24; y: 26; width: 92 }

        BodyText {
            id: words

            x: 136
            y: 10
            width: parent.width - 160
            height: 124
            size: 34
            wrap: true
        }
    }

    objectName: "selectedStandPanel"
    Script.name: "ClubFightSelectedStandView"
    anchors.fill: parent
    visible: false
    color: Theme.scrim

    Popup {
        id: popup

        titleName: "standNameText"
        closeName: "closeButton"
        spacing: 24

        Portrait {
            width: popup.contentWidth
            height: 340

            HStack {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 16
                spacing: 40

                ClubFightStandPicture { id: picture; width: 320 }

                Side {
                    objectName: "owner"

                    Label { height: 40; size: 30; color: Theme.gold; text: "HOLDS IT" }
                }
            }
        }

        HStack {
            spacing: 0

            Side { objectName: "yourSide" }
            Label { objectName: "possessionText"; width: 284; size: 80 }
            Side { objectName: "theirSide" }
        }

        ClubFightShareBar { id: shares; width: popup.contentWidth; height: 56 }
        Paragraph { size: 32; text: "Win fights here to push your share up. At 60 the stand is yours." }

        GameButton {
            objectName: "searchOpponentsButton"
            Script.name: "DefaultClickOnClick"
            width: 520
            height: 160
            caption: "FIND OPPONENTS"
            icon: "icons/club-charge"
            text: "1"
        }

        Notice {
            objectName: "disconnectedIndicator"
            icon: "icons/lock"
            text: "Out of reach. Take a stand next to this one first."
        }

        Notice {
            objectName: "fullyYoursIndicator"
            icon: "icons/check"
            text: "Every seat here is yours already."
        }
    }
}
