pragma ComponentBehavior: Bound
import QtQuick
import Kit

// The loading screen's picture: a stadium and its streets at dusk, or the road to the next county.
Rectangle {
    id: root

    property bool travelling: false

    // The blocks round the stadium, from the back, by the centre of each.
    readonly property var blocks: [
        { x: -640, y: 160, ground: "lawn", sprite: "lots/terrace-brick" },
        { x: 640, y: 160, ground: "lawn", sprite: "lots/terrace-pastel" },
        { x: -320, y: 320, ground: "paved", sprite: "businesses/the-red-card" },
        { x: 320, y: 320, ground: "paved", sprite: "businesses/lucky-lens" },
        { x: -640, y: 480, ground: "lawn", sprite: "lots/park-cherry" },
        { x: 640, y: 480, ground: "lawn", sprite: "lots/park-oak" },
        { x: 0, y: 480, ground: "paved", sprite: "lots/square-oak" },
        { x: -320, y: 640, ground: "lawn", sprite: "lots/kickabout" },
        { x: 320, y: 640, ground: "paved", sprite: "lots/car-park" }
    ]
    readonly property string county: travelling ? "royal-ruckus" : "scuffleshire"

    gradient: Gradient {
        GradientStop { position: 0; color: root.travelling ? Theme.navy : Theme.night }
        GradientStop { position: 0.3; color: root.travelling ? Theme.blue : Theme.shaded(Theme.purple, 0.3) }
        GradientStop { position: 0.55; color: root.travelling ? Theme.cream : Theme.orange }
    }

    Rays {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: town.top
        anchors.verticalCenterOffset: -160
        width: 1000
        scale: 2.6
        tint: root.travelling ? Theme.lilac : Theme.white
        opacity: root.travelling ? 0.3 : 0.5
    }

    Item {
        id: town

        x: root.width / 2
        y: root.height * 0.51

        // The streets: a square turned and flattened into the town's view.
        Rectangle {
            x: -width / 2
            y: 1060 - height / 2
            width: 4000
            height: width
            antialiasing: true
            color: Theme.asphalt
            border.width: 12
            border.color: Theme.ink
            transform: [
                Rotation { origin.x: 2000; origin.y: 2000; angle: 45 },
                Scale { origin.x: 2000; origin.y: 2000; yScale: 0.5 }
            ]
        }

        Sprite {
            x: -640
            y: -279
            width: 1280
            height: 640
            sprite: `town/ground/${root.county}-large`
        }

        Repeater {
            model: root.blocks

            Sprite {
                required property var modelData

                x: modelData.x - 320
                y: modelData.y - 119
                width: 640
                height: 320
                sprite: `town/ground/${root.county}-${modelData.ground}`
            }
        }

        Sprite {
            x: -550
            y: -470
            width: 1100
            height: 760
            sprite: root.travelling ? "town/stadiums/crown-arena" : "town/stadiums/torch-park"
        }

        Repeater {
            model: root.blocks

            Sprite {
                required property var modelData

                x: modelData.x - 240
                y: modelData.y - 350
                width: 480
                sprite: `town/${modelData.sprite}`
            }
        }
    }

    Confetti {
        anchors.fill: parent
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height * 0.49 - 360
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0) }
            GradientStop { position: 0.5; color: Theme.night }
        }
    }
}
