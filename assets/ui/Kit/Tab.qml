import QtQuick

// One of a row of tabs inside a screen; gold while selected.
GameButton {
    property bool selected: false

    implicitWidth: 240
    implicitHeight: 100
    size: 38
    color: selected ? Theme.gold : Theme.plum
    textColor: selected ? Theme.white : Theme.lilac
}
