import QtQuick

// An on/off switch.
TapArea {
    id: root

    property bool isOn: false

    signal toggled

    implicitWidth: 180
    implicitHeight: 84
    onClicked: {
        isOn = !isOn;
        toggled();
    }

    Well {
        anchors.fill: parent
        anchors.margins: 6
        radius: height / 2
        floorColor: root.isOn ? Theme.green : Theme.track
        border.width: 5

        Label {
            anchors.verticalCenter: parent.verticalCenter
            x: root.isOn ? 14 : parent.width - width - 14
            width: parent.width - knob.width - 12
            text: root.isOn ? "ON" : "OFF"
            size: 30
        }
    }

    Slab {
        id: knob

        x: root.isOn ? root.width - width : 0
        width: height
        height: root.height
        radius: height / 2
        lip: 7
        color: root.interactable ? Theme.cream : Theme.steel

        Behavior on x {
            NumberAnimation { duration: 140; easing.type: Easing.OutCubic }
        }
    }
}
