import QtQuick

// A small square button that shows an icon.
GameButton {
    implicitWidth: 108
    implicitHeight: width + 4
    color: Theme.blue
    iconSize: Math.round(width * 0.64)
}
