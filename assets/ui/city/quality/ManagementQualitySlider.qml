import QtQuick
import Kit

TapArea {
    id: root

    property alias value: bar.value
    property alias fillColor: bar.fillColor
    // A panel of the same screen that would cover the meter: it then stands on the panel's top.
    property Item standsOn: null

    Script.name: "ManagementQualityManager"
    anchors.bottom: parent?.bottom
    anchors.bottomMargin: standsOn ? parent.height - standsOn.y + 12 : Theme.bottomBarHeight + 30
    x: 22
    width: 430
    height: 108
    bounces: true

    ProgressBar {
        id: bar

        anchors.verticalCenter: parent.verticalCenter
        x: 44
        width: parent.width - x
        height: 64
        maxValue: 5

        Label {
            anchors.verticalCenter: parent.verticalCenter
            x: 38
            width: parent.width - 54
            size: 30
            text: root.text
        }
    }

    Sprite {
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        sprite: "icons/manager"
    }
}
