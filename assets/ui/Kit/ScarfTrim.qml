pragma ComponentBehavior: Bound
import QtQuick

// A strip in the club's colours that edges the bars.
Rectangle {
    id: root

    readonly property int stripeWidth: 60

    implicitHeight: 26
    color: Theme.ink

    Repeater {
        model: Math.ceil(root.width / root.stripeWidth)

        Rectangle {
            id: stripe

            required property int index
            readonly property color wool: index % 2 ? Theme.white : Theme.red

            x: index * root.stripeWidth
            y: 5
            width: root.stripeWidth
            height: root.height - 10
            gradient: Gradient {
                GradientStop { position: 0.5; color: stripe.wool }
                GradientStop { position: 1; color: Theme.shaded(stripe.wool, 0.3) }
            }
        }
    }
}
