import QtQuick
import Kit

// A box to tick, with its `text` beside it.
TapArea {
    id: root

    property bool isOn: false
    property alias textColor: label.color

    signal toggled

    implicitWidth: label.text ? label.x + label.width : height
    implicitHeight: 76
    onClicked: {
        isOn = !isOn;
        toggled();
    }

    Well {
        width: height
        height: root.height
        radius: 18
        floorColor: root.interactable ? Theme.white : Theme.steel
        border.width: 5

        Sprite {
            x: 4
            y: -10
            width: parent.width + 4
            visible: root.isOn
            sprite: "icons/check"
        }
    }

    BodyText {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        x: root.height + 18
        text: root.text
        size: Theme.bodySize
    }
}
