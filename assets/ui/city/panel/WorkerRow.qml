import QtQuick
import Kit
import "../../goons/cards"

// A candidate for a job. Children are the figures that he is judged by.
TapArea {
    id: root

    default property alias figures: figureRow.data

    property string name
    property string vacancyText: "Pick one from the list below."
    property string workplace
    property string workplaceIcon
    property string city
    property int cityNumber
    property bool vacant: false
    property bool employed: false
    property bool arrested: false
    property bool hustling: false
    property bool current: false

    width: 1000
    height: 290

    data: Tile {
        anchors.fill: parent
        color: root.current ? Theme.lit(Theme.gold, 0.55) : Theme.cream

        TapArea {
            objectName: "cardButton"
            x: 24
            y: 22
            width: 154
            height: 226

            GoonCard {
                objectName: "goonCard"
                width: parent.width
            }
        }

        Label {
            x: 206
            y: 26
            width: 520
            size: 44
            horizontalAlignment: Text.AlignLeft
            text: root.name
        }

        Row {
            id: figureRow

            x: 206
            y: 140
            spacing: 12
        }

        HStack {
            x: 206
            y: 80
            height: 48
            spacing: 10

            Sprite {
                width: 46
                visible: sprite !== ""
                sprite: root.employed ? root.workplaceIcon : root.arrested ? "icons/handcuffs" : ""
            }

            BodyText {
                maxWidth: root.vacant ? 760 : 400
                minSize: 26
                text: root.employed ? `${root.workplace} ${root.city}`
                    : root.arrested ? "Behind bars"
                    : root.hustling ? ""
                    : root.vacant ? root.vacancyText : "Looking for work"
            }

            Badge {
                visible: root.employed
                size: 26
                color: Theme.navy
                text: root.cityNumber
            }
        }

        GameButton {
            objectName: "actionButton"
            x: parent.width - width - 20
            y: 22
            width: 228
            height: 100
            size: 40
            color: root.arrested ? Theme.gold : root.employed ? Theme.red : Theme.green
        }

        Rectangle {
            anchors.fill: parent
            visible: root.hustling
            radius: Theme.radius
            color: Theme.scrim

            Slab {
                anchors.centerIn: parent
                width: 500
                height: 130
                color: Theme.plum
                glossy: false
            }

            Amount {
                anchors.centerIn: parent
                icon: "icons/hustle"
                size: Theme.headingSize
                text: "HUSTLING"
            }
        }
    }
}
