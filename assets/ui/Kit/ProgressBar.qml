import QtQuick

// A bar from `minValue` to `maxValue`; `preview` shows where a purchase would take it.
Well {
    id: root

    property real value
    property real minValue: 0
    property real maxValue: 1
    property real preview: minValue
    property color fillColor: Theme.green
    property alias text: label.text
    property alias textName: label.objectName
    readonly property real fraction: share(value)
    readonly property real span: width - 2 * border.width

    signal moved

    function share(amount: real): real {
        return Math.max(0, Math.min(1, (amount - minValue) / (maxValue - minValue))) || 0;
    }

    implicitWidth: 400
    implicitHeight: 48
    radius: height / 2
    floorColor: Theme.track
    border.width: 5

    Rectangle {
        x: fill.x
        y: fill.y
        width: Math.max(height, root.span * root.share(root.preview))
        height: fill.height
        radius: fill.radius
        visible: root.preview > root.value
        color: Theme.lit(root.fillColor, 0.65)
    }

    Rectangle {
        id: fill

        x: root.border.width
        y: root.border.width
        width: Math.max(height, root.span * root.fraction)
        height: root.height - 2 * root.border.width
        radius: height / 2
        visible: root.fraction > 0
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.lit(root.fillColor, 0.3) }
            GradientStop { position: 0.6; color: root.fillColor }
            GradientStop { position: 1; color: Theme.shaded(root.fillColor, 0.25) }
        }

        Rectangle {
            x: fill.radius * 0.7
            y: fill.height * 0.14
            width: fill.width - 2 * x
            height: fill.height * 0.2
            radius: height / 2
            color: "#80ffffff"
        }
    }

    Label {
        id: label

        anchors.centerIn: parent
        width: parent.width - 20
        size: Math.max(26, Math.round(root.height * 0.62))
    }
}
