import QtQuick
import Kit

// The stadium and its neighbours on match day. Whatever stands below covers their feet.
Item {
    width: Theme.screenWidth
    height: 620

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 290
        width: 4400
        height: width
        radius: width / 2
        border.width: Theme.outline
        border.color: Theme.ink
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.lit(Theme.green, 0.2) }
            GradientStop { position: 0.3; color: Theme.shaded(Theme.green, 0.55) }
        }
    }

    Sprite { x: -110; y: 130; width: 400; height: 410; sprite: "town/lots/flats-brick" }
    Sprite { x: 790; y: 130; width: 400; height: 410; sprite: "town/lots/clock-tower" }
    Sprite { x: 40; y: -20; width: 1000; height: 700; sprite: "town/stadiums/torch-park" }
    Sprite { x: -70; y: 330; width: 440; height: 450; sprite: "town/businesses/the-red-card" }
    Sprite { x: 710; y: 330; width: 440; height: 450; sprite: "town/businesses/lucky-lens" }
}
