pragma ComponentBehavior: Bound
import QtQuick
import Kit

// An emblem's five colours, and the palette for the one that is chosen.
VStack {
    id: root

    property int picker: 0
    property int colorIndex: 0

    // The chosen colour is brought into view when it lies beyond the edges, as after another slot
    // is picked or the dice are thrown.
    function revealChosen() {
        const chosen = swatches.itemAt(colorIndex);
        if (!chosen)
            return;
        const left = chosen.x + palette.padding - palette.offset;
        if (left < 0 || left + chosen.width > palette.width)
            palette.reveal(chosen);
    }

    objectName: "colorLocker"
    Script.name: "ColorLocker"
    spacing: 10
    onColorIndexChanged: revealChosen()

    Row {
        spacing: 6

        Repeater {
            model: ["FIRST", "SECOND", "THIRD", "SYMBOL", "BANNER"]

            TapArea {
                id: slot

                required property int index
                required property string modelData
                property color paint

                objectName: "colorSlot"
                Script.name: "DefaultClickOnClick"
                width: 180
                height: 124
                bounces: true
                text: modelData

                Slab {
                    anchors.fill: parent
                    lip: 8
                    glossy: false
                    color: root.picker === slot.index ? Theme.gold : slot.interactable ? Theme.plum : Theme.steel

                    Label { y: 6; width: parent.width; height: 38; size: 28; text: slot.text }

                    Well {
                        x: 16
                        y: 46
                        width: parent.width - 32
                        height: 50
                        radius: 16
                        border.width: 4
                        floorColor: slot.interactable ? slot.paint : Theme.night

                        Sprite {
                            anchors.centerIn: parent
                            width: 58
                            visible: !slot.interactable
                            sprite: "icons/lock"
                        }
                    }
                }
            }
        }
    }

    // Two rows of swatches as wide as a thumb, which slide sideways to show the rest.
    Well {
        width: 924
        height: 256
        radius: 24

        ScrollView {
            id: palette

            anchors.fill: parent
            horizontal: true
            rows: 2
            spacing: 0
            padding: 8

            Repeater {
                id: swatches

                model: 32

                TapArea {
                    id: swatch

                    required property int index
                    property alias color: face.color

                    objectName: "swatch"
                    Script.name: "DefaultClickOnClick"
                    width: Theme.touchSize
                    height: Theme.touchSize
                    bounces: true

                    Slab {
                        id: face

                        anchors.fill: parent
                        anchors.margins: 6
                        radius: 22
                        lip: 8
                        outline: 4
                    }

                    Sprite {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -4
                        width: 64
                        visible: root.colorIndex === swatch.index
                        sprite: "icons/tick"
                    }
                }
            }
        }
    }
}
