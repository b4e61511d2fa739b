pragma ComponentBehavior: Bound
import QtQuick

// Paper that flutters down for as long as it is shown.
Item {
    id: root

    property int count: 36
    property real time
    readonly property var colors: [Theme.gold, Theme.lime, Theme.white, Theme.red, Theme.blue, "#ff7ac8"]

    implicitWidth: Theme.screenWidth
    implicitHeight: 1300

    NumberAnimation on time {
        running: root.visible
        from: 0
        to: 1
        duration: 5000
        loops: Animation.Infinite
    }

    Repeater {
        model: root.count

        Rectangle {
            required property int index
            readonly property real fall: (root.time + index * 0.7549) % 1

            x: (index * 0.618) % 1 * root.width + 30 * Math.sin(12 * fall + index)
            y: fall * root.height
            width: 22 + index % 3 * 5
            height: 13
            rotation: index * 47 + fall * (index % 2 ? 900 : -700)
            scale: Math.min(1, 8 * fall, 5 * (1 - fall))
            color: root.colors[index % root.colors.length]
            antialiasing: true
        }
    }
}
