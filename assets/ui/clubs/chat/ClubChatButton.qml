import QtQuick
import Kit

// The city's way into the chat, with the number of new club messages.
IconButton {
    property string infoPopupType: "ClubChatMenu"
    property string holder: "clubChatHolder"

    Script.name: "ClubChatManager CreateMenu DefaultClickOnClick"
    anchors.right: parent.right
    anchors.rightMargin: 22
    y: 528
    icon: "icons/chat"

    Badge {
        property bool dependentOnVireTime: false

        objectName: "numberOfNewMessagesParent"
        Script.name: "ShakeIfActiveForXSecondsWithoutInput"
        x: -22
        y: -16
        visible: false
        textName: "numberOfNewMessages"
    }
}
