pragma ComponentBehavior: Bound
import QtQuick
import Kit

// The loading screen's picture: a stadium and its streets at dusk, or the road to the next county.
Rectangle {
    id: root

    property bool onTheRoad: false

    // A lot of the town, placed on its grid: one step is (320, 160) on screen.
    component Lot: Sprite {
        property point cell

        x: 320 * (cell.x - cell.y) - 240
        y: 160 * (cell.x + cell.y) - 350
        width: 480
    }

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.night }
        GradientStop { position: 0.3; color: root.onTheRoad ? Theme.navy : Theme.shaded(Theme.purple, 0.3) }
        GradientStop { position: 0.55; color: root.onTheRoad ? Theme.blue : Theme.orange }
    }

    Rays {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: town.top
        anchors.verticalCenterOffset: -160
        width: 1000
        scale: 2.6
        opacity: 0.5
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
            color: Theme.asphalt
            border.width: 12
            border.color: Theme.ink
            transform: [
                Rotation { origin.x: 2000; origin.y: 2000; angle: 45 },
                Scale { origin.x: 2000; origin.y: 2000; yScale: 0.5 }
            ]
        }

        Sprite {
            x: -550
            y: -470
            width: 1100
            height: 760
            sprite: root.onTheRoad ? "town/stadiums/crown-arena" : "town/stadiums/torch-park"
        }

        Repeater {
            model: [
                { cell: Qt.point(-0.5, 1.5), sprite: "lots/terrace-brick" },
                { cell: Qt.point(1.5, -0.5), sprite: "lots/terrace-pastel" },
                { cell: Qt.point(0.5, 1.5), sprite: "businesses/the-red-card" },
                { cell: Qt.point(1.5, 0.5), sprite: "businesses/lucky-lens" },
                { cell: Qt.point(0.5, 2.5), sprite: "lots/park-cherry" },
                { cell: Qt.point(2.5, 0.5), sprite: "lots/park-oak" },
                { cell: Qt.point(1.5, 1.5), sprite: "lots/square-oak" },
                { cell: Qt.point(1.5, 2.5), sprite: "businesses/grub-shack" },
                { cell: Qt.point(2.5, 1.5), sprite: "businesses/chop-shop" },
                { cell: Qt.point(1.5, 3.5), sprite: "lots/car-park" },
                { cell: Qt.point(3.5, 1.5), sprite: "lots/market" },
                { cell: Qt.point(2.5, 2.5), sprite: "lots/kickabout" }
            ]

            Lot {
                required property var modelData

                cell: modelData.cell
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
