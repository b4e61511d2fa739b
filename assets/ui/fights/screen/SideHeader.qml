import QtQuick
import Kit
import "../../clubs/emblem"
import "../field"

// One side of a fight. The opponent's is the mirror image of the player's.
Slab {
    id: header

    property bool isPlayer: false

    component Line: Row {
        width: parent.width
        height: 36
        spacing: 8
    }

    Script.name: "UserUIScript"
    y: 14
    width: 516
    height: 208
    color: isPlayer ? Theme.navy : Theme.shaded(Theme.red, 0.25)
    glossy: false

    Item {
        anchors.fill: parent
        anchors.margins: 10

        Portrait {
            objectName: "profileIcon"
            x: header.isPlayer ? 0 : parent.width - width
            width: 108
            backdrop: header.isPlayer ? Theme.blue : Theme.orange
        }

        Column {
            x: header.isPlayer ? 120 : parent.width - width - 120
            y: 4
            width: 310
            spacing: 5

            Label {
                objectName: "usernameText"
                width: parent.width
                height: 34
                horizontalAlignment: header.isPlayer ? Text.AlignLeft : Text.AlignRight
            }
            Line {
                LayoutMirroring.enabled: !header.isPlayer

                Sprite { objectName: "countryFlag"; y: 2; width: 44; height: 33 }
                Label { objectName: "countryCode"; width: 56; height: 36; size: 28; color: Theme.cream }
                Amount { y: -4; icon: "icons/power"; size: 30; color: Theme.gold; textName: "goonPowerText" }
            }
            Line {
                LayoutMirroring.enabled: !header.isPlayer

                ClubEmblem { y: -3; width: 44; visible: false }
                Label {
                    objectName: "clubEmblemText"
                    height: 36
                    maxWidth: 260
                    size: 26
                    color: Theme.cream
                }
                Amount {
                    objectName: "noClubEmblem"
                    icon: "icons/clubs"
                    text: "NO CLUB"
                    size: 26
                    opacity: 0.5
                }
            }
        }

        Healthbar {
            objectName: "healthFill"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -2
            width: parent.width
            height: 42
            mirrored: !header.isPlayer

            Label { objectName: "healthText"; anchors.centerIn: parent; size: 28 }
        }
    }
}
