import QtQuick
import Kit

Item {
    id: root

    objectName: "TutorialHighlight"
    Script.name: "TutorialHighlight"
    anchors.fill: parent
    visible: false

    Item {
        id: clickBlock

        property bool dims: false

        objectName: "clickBlock"
        anchors.fill: parent

        Blocker {}

        // All border: the hole in its middle is the spotlight on the target.
        Rectangle {
            readonly property real reach: root.width + root.height
            readonly property rect hole: pointer.visible
                ? Qt.rect(pointer.x - pointer.room, pointer.y - pointer.room,
                          pointer.width + 2 * pointer.room, pointer.height + 2 * pointer.room)
                : Qt.rect(-2, -2, 0, 0)

            x: hole.x - reach
            y: hole.y - reach
            width: hole.width + 2 * reach
            height: hole.height + 2 * reach
            visible: opacity > 0
            opacity: clickBlock.dims ? 1 : 0
            radius: reach + (pointer.visible ? pointer.radius : 0)
            color: "transparent"
            border.width: reach
            border.color: Qt.alpha(Theme.ink, 0.36)

            Behavior on opacity {
                NumberAnimation { duration: 150 }
            }
        }
    }

    StoryPopup { objectName: "storyPopup" }

    Pointer {
        id: pointer

        objectName: "tutorialPointer"
        fromBelow: y + height / 2 < root.height / 2
    }

    SwipingFinger { objectName: "swipingFinger" }
}
