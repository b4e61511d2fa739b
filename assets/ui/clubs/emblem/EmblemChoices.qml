pragma ComponentBehavior: Bound
import QtQuick
import Kit

// The choices for one part of an emblem, each as a preview, between two arrows.
Item {
    id: root

    property alias title: heading.text
    property int count: 4
    property int chosenValue: 0

    component Arrow: IconButton {
        Script.name: "DefaultClickOnClick"
        y: 62
        width: 84
        color: Theme.gold
        iconSize: 42
    }

    Script.name: "ClubEmblemPicker"
    width: 924
    height: 168

    BodyText { id: heading; x: 4; height: 38; size: 30 }
    BodyText { x: parent.width - width - 4; height: 38; size: 30; text: `${root.chosenValue + 1}/${root.count}` }

    Arrow { objectName: "leftButton"; icon: "icons/previous" }
    Arrow { objectName: "rightButton"; x: parent.width - width; icon: "icons/next" }

    Well {
        x: 94
        y: 40
        width: parent.width - 2 * x
        height: 128

        Row {
            anchors.centerIn: parent

            Repeater {
                model: root.count

                TapArea {
                    id: choice

                    required property int index

                    objectName: "choice"
                    Script.name: "DefaultClickOnClick"
                    width: 732 / root.count
                    height: 128
                    bounces: true

                    Slab {
                        anchors.fill: parent
                        visible: root.chosenValue === choice.index
                        color: Theme.gold
                        lip: 6
                    }

                    ClubEmblem { anchors.centerIn: parent; width: 104 }
                }
            }
        }
    }
}
