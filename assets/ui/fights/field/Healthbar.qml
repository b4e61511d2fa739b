pragma ComponentBehavior: Bound
import QtQuick
import Kit

// Health that jumps down, over a paler trail that drains after it.
Rectangle {
    id: bar

    property real healthPercent: 1
    property real previousHealthPercent: healthPercent
    property color healthColor: Theme.green
    property color damageTakenColor: Theme.white
    property real drainSeconds: 0.4
    // It goes once it has drained.
    property bool vanishes: false
    property bool mirrored: false
    readonly property real rim: Math.round(height / 10) + 2
    readonly property real span: width - 2 * rim

    component Fill: Rectangle {
        property real share

        x: bar.mirrored ? bar.width - bar.rim - width : bar.rim
        y: bar.rim
        width: bar.span * share
        height: bar.height - 2 * bar.rim
        radius: bar.radius - bar.rim
    }

    implicitWidth: 96
    implicitHeight: 20
    radius: height * 0.4
    color: Theme.ink
    opacity: vanishes && previousHealthPercent === 0 ? 0 : 1

    Behavior on previousHealthPercent {
        enabled: bar.visible

        NumberAnimation { duration: 1000 * bar.drainSeconds }
    }

    Fill { share: 1; color: Theme.track }
    Fill { share: bar.previousHealthPercent; color: bar.damageTakenColor }
    Fill {
        share: bar.healthPercent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.lit(bar.healthColor, 0.45) }
            GradientStop { position: 0.5; color: bar.healthColor }
        }
    }
}
