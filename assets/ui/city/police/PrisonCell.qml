pragma ComponentBehavior: Bound
import QtQuick
import Kit
import "../../goons/cards"
import "../../shop/adverts"
import "../events"

Tile {
    id: root

    property int owned

    Script.name: "PrisonCell"
    width: 900
    height: 330
    color: Theme.lit(Theme.steel, 0.55)

    GoonCard {
        id: card

        objectName: "goonCard"
        x: 26
        y: 26
        width: 176
    }

    Repeater {
        model: 2

        Slab {
            required property int index

            x: card.x + 24 + index * 112
            y: 8
            width: 16
            height: 296
            radius: 9
            outline: 4
            lip: 0
            color: Theme.steel
        }
    }

    Label {
        objectName: "goonName"
        x: 236
        y: 30
        width: 620
        size: 46
        horizontalAlignment: Text.AlignLeft
    }

    ProgressBar {
        objectName: "timeSlider"
        x: 236
        y: 92
        width: 626
        height: 58
        fillColor: Theme.blue
        textName: "sliderTimeLabel"
    }

    RemedyButton {
        objectName: "bailOutButton"
        x: 236
        y: 174
        width: 310
        height: 116
        size: 42
        text: "BAIL OUT"
        icon: "consumables/bailout"
        owned: root.owned
    }

    WatchAdButton {
        objectName: "watchAdButton"
        x: 564
        y: 174
        width: 298
        height: 116
        // A smaller icon leaves the words room to be read beside the bail-out.
        iconSize: 52
        size: 30
    }
}
