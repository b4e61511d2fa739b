import QtQuick
import Kit
import "../../shell/bars"
import "../../shell/popups"

// What happened while the player was elsewhere.
Menu {
    id: root

    // Both go by notification type.
    property int tab: 0
    property var unseen: [0, 0, 0]

    component InboxTab: Tab {
        id: button

        property int count

        Script.name: "DefaultClickOnClick"
        width: 328

        Badge {
            anchors.right: parent.right
            y: -14
            visible: button.count > 0
            text: button.count
        }
    }

    component Hint: Well {
        property alias text: label.text

        width: 1016
        height: 130
        floorColor: Theme.night

        Label { id: label; anchors.centerIn: parent; color: Theme.lilac }
    }

    objectName: "notificationPanel"
    Script.name: "InGameNotificationsManager ContextUpdater"
    visible: false
    title: "INBOX"
    icon: "icons/inbox"
    closeName: "inboxCloseButton"
    // Letters from the game itself are not news of the town: they wait in the mail.
    header: InfoPopupButton {
        objectName: "systemMailInfoButton"
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 6
        width: 104
        infoPopupType: "VireRestartMailTakeMeThere"
    }

    HStack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        spacing: 16

        InboxTab {
            objectName: "hustleButton"
            icon: "icons/city"
            text: "CITY"
            selected: root.tab === 0
            count: root.unseen[0]
        }

        InboxTab {
            objectName: "clubButton"
            icon: "icons/clubs"
            text: "CLUB"
            selected: root.tab === 1
            count: root.unseen[1]
        }

        InboxTab {
            objectName: "fightButton"
            icon: "icons/fights"
            text: "FIGHTS"
            selected: root.tab === 2
            count: root.unseen[2]
        }
    }

    ScrollView {
        objectName: "grid"
        anchors.fill: parent
        anchors.topMargin: 138

        Badge { width: 260; size: 40; color: Theme.orange; text: "NEW" }
        Hint { objectName: "noNewNotificationsText"; text: "NOTHING NEW, BOSS" }
        VStack { objectName: "newEntries"; spacing: 12 }

        Badge { objectName: "DividerOld"; width: 260; size: 40; color: Theme.navy; text: "EARLIER" }
        Hint { objectName: "noOldNotificationsText"; text: "NO OLD NEWS" }
        VStack { objectName: "oldEntries"; spacing: 12 }
    }
}
