import QtQuick
import Kit
import "../members"

// A message in a bubble: green for the player's own, else in the colour of the sender's role.
Item {
    id: root

    property bool own: false
    property bool firstUnseen: false
    property color roleColor: Theme.cream

    Script.name: "MessageView"
    width: 1024
    height: bubble.y + bubble.height

    Rectangle {
        y: 28
        width: parent.width
        height: 8
        radius: 4
        visible: root.firstUnseen
        color: Theme.red

        Badge { anchors.centerIn: parent; size: 28; text: "NEW MESSAGES" }
    }

    PlayerFace {
        y: bubble.y + 4
        width: 112
        visible: !root.own
        pictureName: "profilePicture"
    }

    Tile {
        id: bubble

        x: root.own ? parent.width - width : 136
        y: root.firstUnseen ? 80 : 0
        width: 800
        height: content.height + 112
        color: root.own ? Theme.lit(Theme.green, 0.6) : root.roleColor

        Label {
            objectName: "theirUsername"
            x: 22
            y: 8
            width: 540
            height: 48
            size: 34
            horizontalAlignment: Text.AlignLeft
            text: root.own ? "YOU" : ""
        }

        BodyText {
            objectName: "timeText"
            anchors.right: parent.right
            anchors.rightMargin: 22
            y: 8
            height: 48
            size: 26
        }

        BodyText {
            id: content

            objectName: "contentText"
            x: 24
            y: 68
            width: parent.width - 48
            size: 38
            // Never shrunk to keep a long word whole: the bubble is as tall as the text at full size.
            minSize: size
            color: Theme.ink
            wrap: true
        }
    }
}
