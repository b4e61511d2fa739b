import QtQuick
import Kit

// One choice out of a short list of texts. The list opens over whatever is below.
GameButton {
    id: root

    property var options: []
    property int currentIndex: 0
    property bool open: false
    readonly property int rowHeight: 88

    signal activated(int index)

    implicitWidth: 440
    implicitHeight: 100
    z: open ? 1 : 0
    bounces: false
    color: Theme.blue
    size: 38
    text: options[currentIndex] ?? ""
    onClicked: open = !open
    onVisibleChanged: open = false

    Sprite {
        x: parent.width - width - 22
        y: (parent.height - height - root.lip) / 2
        width: 40
        sprite: root.open ? "icons/up" : "icons/down"
    }

    Loader {
        y: root.height + 4
        active: root.open
        // The loaded part reads this file's ids, which the linter cannot follow there.
        // qmllint disable unqualified
        sourceComponent: Tile {
            width: root.width
            height: Math.min(root.options.length, 6.5) * root.rowHeight + 22

            // A tap anywhere else closes the list.
            MouseArea {
                anchors.fill: parent
                anchors.margins: -2 * Theme.screenHeight
                onClicked: root.open = false
            }

            ScrollView {
                anchors.fill: parent
                padding: 0
                spacing: 0

                Repeater {
                    model: root.options

                    TapArea {
                        id: row

                        required property int index
                        required property string modelData

                        width: root.width - 12
                        height: root.rowHeight
                        onClicked: {
                            root.currentIndex = index;
                            root.activated(index);
                            root.open = false;
                        }

                        Well {
                            anchors.fill: parent
                            anchors.margins: 6
                            visible: row.index === root.currentIndex
                        }

                        Paragraph {
                            anchors.fill: parent
                            text: row.modelData
                        }
                    }
                }
            }
        }
        // qmllint enable unqualified
    }
}
