import QtQuick

// A bar with a knob that the player drags.
ProgressBar {
    id: root

    property real step: 0
    property bool interactable: true

    function dragTo(position: real) {
        const exact = Math.max(0, Math.min(1, position / width)) * (maxValue - minValue);
        const next = minValue + (step > 0 ? Math.round(exact / step) * step : exact);
        if (interactable && next !== value) {
            value = next;
            moved();
        }
    }

    implicitHeight: 40
    fillColor: interactable ? Theme.blue : Theme.steel

    Slab {
        anchors.verticalCenter: parent.verticalCenter
        x: root.fraction * (root.width - width)
        width: 64
        height: 76
        radius: 22
        lip: 8
        color: root.interactable ? Theme.gold : Theme.steel
    }

    MouseArea {
        anchors.fill: parent
        anchors.topMargin: -24
        anchors.bottomMargin: -24
        preventStealing: true
        onPressed: mouse => root.dragTo(mouse.x)
        onPositionChanged: mouse => root.dragTo(mouse.x)
    }
}
