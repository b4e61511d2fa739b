pragma ComponentBehavior: Bound
import QtQuick
import Kit

// The stadium from above with its eleven stands, the opponent's at the top. The stands keep to the
// middle 770 units, which stay on screen at the largest scale.
Item {
    id: root

    property color yourColor
    property color opponentColor

    // Records of `from`, `to` and `color`.
    property var connectors: []

    component Stand: ClubFightStand {
        objectName: "stand" + place
        x: root.centre(place).x - width / 2
        y: root.centre(place).y - height / 2
        yourColor: root.yourColor
        opponentColor: root.opponentColor
    }

    // Rows of 1, 3, 3, 3 and 1.
    function centre(place: int): point {
        const row = Math.floor((place + 2) / 3);
        const column = place % 10 === 0 ? 0 : (place - 1) % 3 - 1;
        return Qt.point(width / 2 + 280 * column, height / 2 + 232 * (row - 2));
    }

    objectName: "stadium"
    width: 1060
    height: 1216.5

    Sprite { anchors.fill: parent; sprite: "stadium/bowl" }

    Repeater {
        model: root.connectors.length

        Rectangle {
            required property int index
            readonly property var path: root.connectors[index]
            readonly property point from: root.centre(path.from)
            readonly property point to: root.centre(path.to)

            x: from.x
            y: from.y - height / 2
            width: Math.hypot(to.x - from.x, to.y - from.y)
            height: 26
            transformOrigin: Item.Left
            rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI
            antialiasing: true
            color: path.color
            border.width: 5
            border.color: Theme.ink
        }
    }

    Stand { place: 0; isMainNode: true }
    Stand { place: 1 }
    Stand { place: 2 }
    Stand { place: 3 }
    Stand { place: 4 }
    Stand { place: 5 }
    Stand { place: 6 }
    Stand { place: 7 }
    Stand { place: 8 }
    Stand { place: 9 }
    Stand { place: 10; isMainNode: true }
}
