import QtQuick

// A small square button that shows an icon. It takes taps a little beyond its edges, as a thumb
// that aims at it needs.
GameButton {
    reach: Theme.touchSize
    implicitWidth: 108
    implicitHeight: width + 4
    color: Theme.blue
    iconSize: Math.round(width * 0.64)
}
