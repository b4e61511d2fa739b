pragma ComponentBehavior: Bound
import QtQuick
import Kit

// Two clubs' shares of a stand, growing towards each other. What lies between them is nobody's.
Rectangle {
    id: root

    property color yourColor
    property color opponentColor
    property real yourPossession
    property real opponentPossession

    component Share: Rectangle {
        property real percent

        y: root.border.width
        width: (root.width - 2 * y) * Math.max(0, Math.min(100, percent)) / 100
        height: root.height - 2 * y
        radius: 4
    }

    radius: 10
    color: Theme.white
    border.width: 5
    border.color: Theme.ink

    Share { x: y; percent: root.yourPossession; color: root.yourColor }
    Share { x: root.width - y - width; percent: root.opponentPossession; color: root.opponentColor }
}
