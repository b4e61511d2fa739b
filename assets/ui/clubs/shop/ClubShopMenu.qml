pragma ComponentBehavior: Bound
import QtQuick
import Kit

// The club shop, under an awning in the club's colours.
Item {
    id: root

    property color mainColor: Theme.red
    property color otherColor: Theme.white

    component Heading: Label {
        height: 80
        size: Theme.headingSize
    }

    component Shelf: Grid {
        columns: 3
        spacing: 20
    }

    Script.name: "ClubShopMenu"
    anchors.fill: parent

    Backdrop { tone: Theme.shaded(root.mainColor, 0.45) }

    ScrollView {
        anchors.fill: parent
        anchors.topMargin: 100
        padding: 60

        Heading { text: "TREAT THE WHOLE CLUB" }
        Shelf { objectName: "gifts" }
        Heading { text: "TREAT YOURSELF" }
        Shelf { objectName: "offers" }
    }

    Row {
        id: awning

        width: parent.width
        height: 150
        clip: true

        Repeater {
            model: 9

            Slab {
                required property int index

                y: -70
                width: awning.width / 9
                height: awning.height + 70
                radius: width / 2
                glossy: false
                color: index % 2 ? Theme.lit(root.otherColor, 0.55) : root.mainColor
            }
        }
    }

    CurrencyPill {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        scale: 1.25
        icon: "icons/contribution"
        textName: "contributionPointsText"
    }
}
