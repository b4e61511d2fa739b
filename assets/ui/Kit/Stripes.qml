pragma ComponentBehavior: Bound
import QtQuick

// The faint shirt stripes on a header.
Item {
    id: root

    readonly property int count: Math.max(0, Math.round(width / 90))
    readonly property real stripeWidth: width / (2 * count - 1)

    Repeater {
        model: root.count

        Rectangle {
            required property int index

            x: 2 * index * root.stripeWidth
            width: root.stripeWidth
            height: root.height
            color: "#18ffffff"
        }
    }
}
