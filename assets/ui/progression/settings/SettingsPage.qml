import QtQuick
import Kit

// The device's switches, and the ways out of the game.
VStack {
    component Option: GameButton {
        Script.name: "DefaultClickOnClick"
        width: 454
        height: 124
        size: 38
        iconSize: 64
        color: Theme.blue
    }

    component Link: Option {
        property string link

        Script.name: "OpenUrlScript DefaultClickOnClick"
        icon: "icons/link"
    }

    Script.name: "SettingsScript"
    anchors.horizontalCenter: parent.horizontalCenter
    y: 28
    spacing: 26

    Panel {
        width: 1032
        height: 668

        VStack {
            anchors.centerIn: parent
            spacing: 14

            SettingRow { objectName: "Music"; width: 924; icon: "icons/music"; text: "MUSIC" }
            SettingRow { objectName: "Sound"; width: 924; icon: "icons/sound"; text: "SOUND" }
            SettingRow { objectName: "Vibration"; width: 924; icon: "icons/vibration"; text: "VIBRATION" }
            Option { objectName: "notificationsButton"; width: 924; icon: "icons/bell"; text: "NOTIFICATIONS" }
        }
    }

    Panel {
        width: 1032
        height: 632

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            columns: 2
            spacing: 16

            Option { objectName: "achievementsButton"; color: Theme.gold; icon: "icons/trophy"; text: "ACHIEVEMENTS" }
            Link { color: Theme.purple; icon: "icons/chat"; text: "JOIN OUR CHAT"; link: "links.chatInvite" }
            Link { text: "PRIVACY POLICY"; link: "links.privacyPolicy" }
            Link { text: "TERMS OF SERVICE"; link: "links.termsOfService" }
            Option { objectName: "consentButton"; icon: "icons/advert"; text: "ADVERT CONSENT" }
            Link { icon: "icons/star"; text: "RATE THE GAME"; link: "links.storePage" }
        }

        Option {
            objectName: "deleteMyAccountButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 458
            width: 520
            height: 92
            size: 34
            iconSize: 50
            color: Theme.red
            icon: "icons/trash"
            text: "DELETE MY ACCOUNT"
        }
    }
}
