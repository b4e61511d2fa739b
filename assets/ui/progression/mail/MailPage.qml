import QtQuick
import Kit
import "../../shell/bars"

// The game's own mail, and the mail from other players.
Item {
    id: root

    property bool showsPlayerMail: false

    Script.name: "MailMenu"
    anchors.fill: parent

    HStack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        spacing: 16

        Tab {
            objectName: "systemMailButton"
            Script.name: "DefaultClickOnClick"
            width: 500
            icon: "icons/city"
            text: "TORCHTOWN"
            selected: !root.showsPlayerMail

            Cue { objectName: "systemMailIndicator" }
        }

        Tab {
            objectName: "playerMailButton"
            Script.name: "DefaultClickOnClick"
            width: 500
            icon: "icons/team"
            text: "PLAYERS"
            selected: root.showsPlayerMail

            Cue { objectName: "playerMailIndicator" }
        }
    }

    ScrollView {
        objectName: "grid"
        anchors.fill: parent
        anchors.topMargin: 134
    }

    VStack {
        objectName: "noNewMail"
        anchors.centerIn: parent
        visible: false

        Sprite { width: 340; sprite: "icons/mail" }
        Label { objectName: "noNewMailText"; size: Theme.headingSize }
    }
}
