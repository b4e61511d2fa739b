import QtQuick
import Kit

// The banner of a finished mission. `arrival` runs from 0 to 1 and back; taps go through it.
Slab {
    property real arrival: 0
    property alias heading: heading.text
    property alias missionName: name.text
    property alias icon: picture.sprite
    // The bottom of a story box that stands near the top, which the banner must not hide.
    property real clearOf: 0
    readonly property bool passing: true
    readonly property real eased: 1 - Math.pow(1 - arrival, 3)

    Script.name: "MissionDoneOverlay"
    z: 10
    width: 640
    height: 180
    opacity: eased

    Well {
        x: 14
        y: 14
        width: 128
        height: 128
        floorColor: Theme.cream

        Sprite {
            id: picture

            anchors.centerIn: parent
            width: 108
        }

        Sprite {
            x: -34
            y: -38
            width: 76
            sprite: "icons/check"
        }
    }

    Label {
        id: heading

        x: 162
        y: 24
        maxWidth: parent.width - x - 16
        color: Theme.lime
    }

    Label {
        id: name

        x: 162
        y: 62
        width: parent.width - x - 16
        height: 84
        size: 32
        wrap: true
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
}
