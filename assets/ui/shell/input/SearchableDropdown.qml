pragma ComponentBehavior: Bound
import QtQuick
import Kit

// A field that opens into a list and filters it. While open it stands in the upper part of the
// screen, clear of the keyboard. Only the rows in view exist, so the list may be long.
Item {
    id: root

    // Its component sets these.
    property bool open: false
    property int value: 0
    property string image
    property var rows: []

    signal picked(int option)
    signal dismissed

    function snapToRow(row: int) {
        list.positionViewAtIndex(row, ListView.Beginning);
    }

    Script.name: "Dropdown"
    implicitWidth: 700
    implicitHeight: 100
    z: open ? 1 : 0
    onOpenChanged: {
        let screen = root;
        while (screen.parent && screen.height < 0.8 * Theme.screenHeight)
            screen = screen.parent;
        control.y = open ? mapFromItem(screen, 0, screen.height / 4).y : 0;
        if (!open)
            forceActiveFocus();
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -2 * Theme.screenHeight
        visible: root.open
        color: Theme.shadow

        MouseArea {
            anchors.fill: parent
            onPressed: root.dismissed()
        }
    }

    Item {
        id: control

        width: root.width
        height: root.height

        Tile {
            y: root.height - 30
            width: root.width
            height: 660
            visible: root.open

            Blocker {}

            ListView {
                id: list

                anchors.fill: parent
                anchors.margins: 8
                anchors.topMargin: 26
                clip: true
                model: root.rows
                delegate: TapArea {
                    id: row

                    required property int index
                    required property var modelData

                    width: list.width
                    height: 88
                    onClicked: root.picked(modelData.option)

                    Rectangle {
                        anchors.fill: parent
                        radius: 16
                        color: row.index % 2 ? Theme.cream : Theme.parchment
                    }

                    Sprite {
                        x: 14
                        width: 64
                        height: parent.height
                        sprite: row.modelData.image
                    }

                    BodyText {
                        x: 96
                        width: parent.width - 180
                        height: parent.height
                        text: row.modelData.text
                        size: Theme.bodySize
                        color: Theme.ink
                    }

                    Sprite {
                        x: parent.width - 72
                        width: 56
                        height: parent.height
                        sprite: row.modelData.option === root.value ? "icons/checkbox-on" : "icons/checkbox-off"
                    }
                }
            }

            Paragraph {
                anchors.fill: parent
                visible: list.count === 0
                text: "No matches"
            }
        }

        InputField {
            objectName: "inputField"
            anchors.fill: parent
            icon: root.open ? "icons/search" : root.image
            placeholder: root.open ? "Search" : ""
            rightPadding: 110
        }

        TapArea {
            objectName: "openArea"
            anchors.fill: parent
            enabled: !root.open
        }

        IconButton {
            objectName: "arrow"
            anchors.right: parent.right
            width: root.height - 4
            icon: root.open ? "icons/up" : "icons/down"
            iconSize: 44
        }
    }
}
