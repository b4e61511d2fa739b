import QtQuick
import Kit
import "../../clubs/members"
import "../../clubs/search"
import "../../clubs/views"

// Who the player is, what they have collected, and their club.
VStack {
    component Collected: ProgressBar {
        property alias icon: picture.sprite

        x: 130
        width: 824
        height: 64

        Sprite { id: picture; x: -96; y: -12; width: 86 }
    }

    anchors.horizontalCenter: parent.horizontalCenter
    y: 28
    spacing: 26

    Panel {
        width: 1032
        height: 790

        TapArea {
            objectName: "changePictureButton"
            Script.name: "DefaultClickOnClick"
            x: 36
            y: 38
            width: 290
            height: 314
            bounces: true

            PlayerFace { width: parent.width; pictureName: "playerIconImage" }

            Slab {
                x: -14
                y: -14
                width: 84
                height: 88
                color: Theme.blue

                Sprite { anchors.centerIn: parent; width: 54; sprite: "icons/swap" }
            }
        }

        Item {
            x: 366
            y: 38
            width: 588

            Label {
                objectName: "usernameText"
                width: parent.width - 110
                height: 100
                size: 68
                horizontalAlignment: Text.AlignLeft
            }

            IconButton {
                objectName: "changeNameButton"
                Script.name: "DefaultClickOnClick"
                anchors.right: parent.right
                width: 96
                icon: "icons/edit"
            }

            HStack {
                y: 112
                spacing: 24

                Badge { size: 44; color: Theme.orange; textName: "playerLevelText" }
                CountryTag { objectName: "country" }
            }

            Well {
                y: 212
                width: parent.width
                height: 102

                BodyText { objectName: "userIdText"; x: 22; y: 4; width: 464; height: 98; size: 30 }

                CopyButton {
                    objectName: "copyToClipboardPlayerId"
                    x: 500
                    y: 14
                    toast: "Copied player id"
                }
            }
        }

        HStack {
            x: 30
            y: 390
            spacing: 20

            Stat { width: 452; icon: "icons/rating"; caption: "Rating"; textName: "mmrText" }
            Stat { width: 452; icon: "icons/power"; caption: "Goon power"; textName: "goonPowerText" }
        }

        Collected { objectName: "goonsText"; y: 536; icon: "icons/goons"; fillColor: Theme.blue }
        Collected { objectName: "itemsText"; y: 628; icon: "icons/weapon"; fillColor: Theme.purple }
    }

    Panel {
        width: 1032
        height: 510
        color: Theme.red
        title: "YOUR CLUB"

        HStack {
            objectName: "noClubScreen"
            anchors.centerIn: parent
            spacing: 36

            Sprite { width: 250; sprite: "icons/clubs"; saturation: 0.2 }

            VStack {
                spacing: 12

                Label { size: 52; text: "NO CLUB YET" }
                Paragraph { width: 560; text: "Join one, or found your own, under CLUBS. Nobody takes a stadium alone." }
            }
        }

        Spinner { objectName: "loadingClubScreen"; anchors.centerIn: parent; visible: false }

        Item {
            objectName: "clubPanel"
            anchors.fill: parent
            visible: false

            EmblemStage { x: 36; y: 26; width: 290; height: 280 }

            Item {
                x: 366
                y: 26
                width: 588

                Label {
                    objectName: "clubNameText"
                    width: parent.width
                    height: 76
                    size: 58
                    horizontalAlignment: Text.AlignLeft
                }

                BodyText { objectName: "clubIdText"; y: 76; width: 486; height: 76; size: 30 }
                CopyButton { objectName: "copyToClipboardPlayerClubId"; x: 500; y: 74 }

                Stat {
                    y: 164
                    width: parent.width
                    icon: "icons/rating"
                    caption: "Club rating"
                    textName: "clubRatingText"
                }
            }
        }
    }
}
