import QtQuick
import Kit

// The way to the inbox, with what is new in each of its tabs.
IconButton {
    id: root

    property var unseen: [0, 0, 0]

    component Counter: Badge {
        property int count
        property alias icon: picture.sprite

        width: 84
        visible: count > 0
        size: 30
        text: count

        Sprite { id: picture; x: -44; y: -8; width: 60 }
    }

    objectName: "inboxButton"
    Script.name: "InboxButton DefaultClickOnClick"
    anchors.right: parent.right
    anchors.rightMargin: 22
    y: 392
    icon: "icons/inbox"
    iconSize: 78

    VStack {
        anchors.right: parent.left
        anchors.rightMargin: -14
        y: -8
        spacing: 6

        Counter { objectName: "hustleCounter"; icon: "icons/city"; count: root.unseen[0] }
        Counter { objectName: "clubCounter"; icon: "icons/clubs"; count: root.unseen[1] }
        Counter { objectName: "fightCounter"; icon: "icons/fights"; count: root.unseen[2] }
    }
}
