import QtQuick
import Kit

// One speaker's words, with their name on the side that they stand on.
Item {
    id: root

    property alias speakerName: name.text
    property alias textName: words.objectName
    property color color: Theme.navy
    property bool atRight: true

    width: 1010
    height: 330
    visible: false

    Panel {
        anchors.fill: parent
        color: root.color

        BodyText {
            id: words

            Script.name: "TypingEffect"
            anchors.fill: parent
            anchors.margins: 44
            anchors.topMargin: 58
            anchors.bottomMargin: 14
            size: 44
            wrap: true
            color: Theme.ink
            verticalAlignment: Text.AlignTop
        }
    }

    Badge {
        id: name

        x: root.atRight ? parent.width - width - 200 : 200
        y: -30
        height: 76
        size: 46
        color: root.color
    }
}
