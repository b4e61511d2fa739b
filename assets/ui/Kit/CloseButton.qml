import QtQuick

IconButton {
    implicitWidth: 100
    color: Theme.red
    icon: "icons/close"
    iconSize: Math.round(width * 0.52)
}
