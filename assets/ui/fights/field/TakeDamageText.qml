import QtQuick
import Kit

// A blow as it lands: a flash where it struck, and its number, which rises and fades. Qt plays it
// whenever it is shown, from the start, so that a fight full of blows costs no script a frame, and
// one that is done can be shown again for the next blow.
Item {
    id: blow

    property int amount
    property bool critical: false
    property color sideColor: Theme.white
    // How long the number takes to rise and fade.
    property real seconds: 1
    readonly property color purple: "#ff00ff"
    // A critical blow's flash is larger, not longer.
    readonly property real flashMs: 0.2 * seconds * 1000

    Sprite {
        id: flash

        // From 0 to 1, over the flash's own short time.
        property real age: 0

        anchors.centerIn: parent
        width: blow.critical ? 200 : 84
        visible: age < 1
        sprite: "image://figure/icon/impact"
        scale: 0.4 + 0.8 * Math.sqrt(age)

        ParallelAnimation {
            running: blow.visible

            NumberAnimation {
                target: flash
                property: "age"
                from: 0
                to: 1
                duration: blow.flashMs
            }
            NumberAnimation {
                target: flash
                property: "rotation"
                from: 0
                to: 40
                duration: blow.flashMs
            }
            // Fully there for the first half.
            NumberAnimation {
                target: flash
                property: "opacity"
                from: 2
                to: 0
                duration: blow.flashMs
            }
        }
    }

    HStack {
        id: number

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -90
        spacing: 2
        transform: Translate { id: rise }

        ParallelAnimation {
            running: blow.visible

            NumberAnimation {
                target: rise
                property: "y"
                from: 0
                to: -90
                duration: blow.seconds * 1000
            }
            // 1 - age * age.
            NumberAnimation {
                target: number
                property: "opacity"
                from: 1
                to: 0
                duration: blow.seconds * 1000
                easing.type: Easing.InQuad
            }
        }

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
