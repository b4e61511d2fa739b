pragma ComponentBehavior: Bound
import QtQuick

// A cream sheet in a coloured frame, with an optional striped header. Children go on the sheet.
Item {
    id: root

    default property alias content: sheet.data
    readonly property Item container: sheet
    property color color: Theme.navy
    property alias title: heading.text
    property alias titleName: heading.objectName
    property real headerHeight: title || titleName ? 116 : 0

    // Off for a panel that is the look of a button.
    property bool blocks: true

    // What the frame adds to the sheet's size.
    readonly property real frameWidth: 48
    readonly property real frameHeight: 62 + headerHeight

    Blocker {
        enabled: root.blocks
    }

    Slab {
        anchors.fill: parent
        color: root.color
        radius: 52
        outline: 8
        glossy: false

        Stripes {
            x: 50
            y: 4
            width: root.headerHeight > 0 ? parent.width - 100 : 0
            height: root.headerHeight + 16
        }

        // Clear of a popup's close button, which stands in the header's right end.
        Label {
            id: heading

            x: 136
            y: 6
            width: parent.width - 2 * x
            height: root.headerHeight + 8
            size: 62
        }

        Rectangle {
            id: sheet

            anchors.fill: parent
            anchors.margins: 16
            anchors.topMargin: 18 + root.headerHeight
            radius: 34
            border.width: 5
            border.color: Theme.ink
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.white }
                GradientStop { position: 0.1; color: Theme.cream }
                GradientStop { position: 1; color: Theme.sand }
            }

            Repeater {
                model: 4

                Rectangle {
                    required property int index

                    x: index % 2 ? sheet.width - 32 : 16
                    y: index > 1 ? sheet.height - 32 : 16
                    width: 16
                    height: 16
                    radius: 8
                    color: Theme.gold
                    border.width: 3
                    border.color: Theme.brown
                }
            }
        }
    }
}
