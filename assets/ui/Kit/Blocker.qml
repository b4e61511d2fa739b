import QtQuick

// Keeps taps, drags and the wheel from what lies behind.
MouseArea {
    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true
}
