import QtQuick
import Kit

// A switch. Its `objectName` is the key of its preference.
Well {
    property alias icon: picture.sprite
    property alias text: label.text

    implicitWidth: 784
    implicitHeight: 124

    Sprite { id: picture; x: 20; y: 20; width: 90 }

    Label {
        id: label

        x: 130
        y: 4
        width: toggle.x - x - 12
        height: parent.height - y
        size: 42
        horizontalAlignment: Text.AlignLeft
    }

    Toggle {
        id: toggle

        objectName: "switch"
        Script.name: "SwitchScript"
        x: parent.width - width - 22
        y: 22
    }
}
