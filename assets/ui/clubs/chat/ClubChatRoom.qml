import QtQuick
import Kit

// The messages of one room. Its children stand above the very first one.
Item {
    default property alias welcome: top.data

    Script.name: "ChatRoomView"
    anchors.fill: parent
    visible: false

    ScrollView {
        objectName: "messages"
        anchors.fill: parent
        sticksToEnd: true

        VStack { id: top; objectName: "stuffAtTheTop"; spacing: 10; bottomPadding: 20 }
        Spinner { objectName: "loadingMoreMessages"; visible: false }
    }

    IconButton {
        objectName: "returnToBottomButton"
        Script.name: "DefaultClickOnClick"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        visible: false
        icon: "icons/down"
    }
}
