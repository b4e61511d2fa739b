import QtQuick
import Kit

// A blow as it lands: a flash where it struck, and its number, which rises and fades.
Item {
    id: blow

    property int amount
    property bool critical: false
    property color sideColor: Theme.white
    // From 0 to 1.
    property real age: 0
    readonly property color purple: "#ff00ff"
    readonly property real flash: Math.min(1, age / (critical ? 0.4 : 0.2))

    Sprite {
        anchors.centerIn: parent
        width: blow.critical ? 200 : 84
        visible: blow.flash < 1
        sprite: "image://figure/icon/impact"
        scale: 0.4 + 0.8 * Math.sqrt(blow.flash)
        rotation: 40 * blow.flash
        opacity: 2 - 2 * blow.flash
    }

    HStack {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -90 - 90 * blow.age
        spacing: 2
        opacity: 1 - blow.age * blow.age

        Sprite {
            objectName: "criticalIcon"
            width: 56
            visible: blow.critical
            sprite: "icons/critical"
        }
        Label {
            text: blow.amount
            size: blow.critical ? 68 : 46
            color: blow.amount === 0 ? Theme.white : blow.critical ? blow.purple : blow.sideColor
        }
    }
}
