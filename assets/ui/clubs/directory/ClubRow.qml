import QtQuick
import Kit
import "../../fights/scores"
import "../emblem"
import "../views"

// A club in the directory or, with a rank, in a rank list.
TapArea {
    id: root

    property int rank: -1
    property bool own: false

    Script.name: "ClubInClubList DefaultClickOnClick"
    width: 1024
    height: 196

    Tile {
        anchors.fill: parent
        color: root.own ? Theme.lit(Theme.gold, 0.45) : Theme.cream

        Label {
            x: 8
            width: 104
            height: parent.height
            visible: root.rank >= 0
            size: 58
            color: [Theme.gold, Theme.lit(Theme.steel, 0.4), Theme.orange][root.rank - 1] ?? Theme.white
            text: `${root.rank}.`
        }

        ClubEmblem { id: emblem; x: root.rank >= 0 ? 112 : 14; y: 8; width: 160 }

        Item {
            anchors.fill: parent
            anchors.leftMargin: emblem.x + emblem.width + 18
            anchors.rightMargin: 268

            Label {
                objectName: "clubNameText"
                y: 10
                width: parent.width
                height: 58
                size: 44
                horizontalAlignment: Text.AlignLeft
            }

            Label { objectName: "availabilityText"; y: 70; height: 44; size: 32; maxWidth: 300 }
            WonDrewLost { anchors.right: parent.right; y: 70; height: 44; size: 32; maxWidth: 140 }
            CountryTag { objectName: "clubCountry"; y: 116 }
            BodyText { objectName: "minMMRText"; x: 132; y: 116; width: 300; height: 48 }
        }

        Well {
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: 14
            width: 236
            height: 148

            Amount { x: 14; y: 16; size: 38; icon: "icons/rating"; textName: "clubRatingText" }
            Amount { x: 14; y: 82; size: 38; icon: "icons/team"; textName: "membersText" }
        }
    }
}
