import QtQuick
import Kit

// The frame of every popup. It fills its parent and blocks taps; its children are stacked and
// centred on a panel that is as tall as they need.
Item {
    id: root

    default property alias content: stack.data
    readonly property Item container: stack
    property alias extras: frame.data

    property string title
    property color color: Theme.navy
    property alias picture: hero.sprite
    property color stageColor: Theme.blue
    property real pictureSize: 300
    property bool festive: false
    property bool animated: true
    property real panelWidth: 920
    property alias spacing: stack.spacing
    property real offset: 0

    // Naming a part lets code find it. The close button is only there when it has a name.
    property string closeName
    property string titleName
    property alias pictureName: hero.objectName

    readonly property real contentWidth: panelWidth - panel.frameWidth - 2 * padding
    readonly property real padding: 44

    function popIn() {
        if (visible && animated)
            entrance.restart();
    }

    anchors.fill: parent
    onVisibleChanged: popIn()
    Component.onCompleted: popIn()

    Blocker {}

    Loader {
        anchors.centerIn: frame
        anchors.verticalCenterOffset: -frame.height * 0.25
        active: root.festive
        sourceComponent: Rays {
            width: 1500

            Confetti {
                anchors.centerIn: parent
            }
        }
    }

    Item {
        id: frame

        readonly property real ribbonWidth: 960

        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.offset
        width: root.panelWidth
        height: stack.y + stack.height + root.padding + panel.frameHeight

        Panel {
            id: panel

            // A child that opens over the rest, such as a dropdown's list, is lifted with the
            // sheet above the ribbon and the close button, which it dims like everything else.
            z: Array.from(stack.children).some(child => child.z > 0) ? 1 : 0
            anchors.fill: parent
            color: root.color
            title: root.festive ? "" : root.title
            titleName: root.festive ? "" : root.titleName

            Well {
                id: stage

                x: root.padding
                y: root.festive ? 84 : root.padding
                width: root.contentWidth
                height: visible ? root.pictureSize + 40 : 0
                visible: hero.sprite !== "" || hero.objectName !== ""
                floorColor: root.stageColor
                border.width: 5

                Item {
                    anchors.fill: parent
                    anchors.margins: 8
                    clip: true

                    Sprite {
                        anchors.centerIn: parent
                        width: stage.width
                        sprite: "ui/rays"
                        opacity: 0.7
                    }
                }

                Sprite {
                    id: hero

                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 3
                    width: parent.width - 40
                    height: root.pictureSize
                }
            }

            VStack {
                id: stack

                anchors.horizontalCenter: parent.horizontalCenter
                // Without a picture, the first line keeps clear of the ribbon's tails.
                y: stage.y + stage.height + (stage.height > 0 ? spacing : root.festive ? 24 : 0)
                spacing: 32
            }
        }

        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -76
            active: root.festive
            // The loaded part reads this file's ids, which the linter cannot follow there.
            // qmllint disable unqualified
            sourceComponent: Ribbon {
                width: frame.ribbonWidth
                text: root.title
                textName: root.titleName
            }
            // qmllint enable unqualified
        }

        // Over a ribbon it stands in the notch right of the band and above the tail, whose band
        // ends at nine tenths of the ribbon's width.
        Loader {
            x: root.festive ? (frame.width + frame.ribbonWidth) / 2 - 0.1 * frame.ribbonWidth
                            : frame.width - width - 20
            y: root.festive ? -150 : 20
            active: root.closeName !== ""
            // The loaded part reads this file's ids, which the linter cannot follow there.
            // qmllint disable unqualified
            sourceComponent: CloseButton {
                objectName: root.closeName
            }
            // qmllint enable unqualified
        }

        NumberAnimation on scale {
            id: entrance

            running: false
            from: 0.8
            to: 1
            duration: 240
            easing.type: Easing.OutBack
        }
    }
}
