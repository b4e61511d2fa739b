import QtQuick
import Kit
import "../../shell/bars"
import "../../tutorial/context"
import "../daily_missions"
import "../login_rewards"
import "../mail"
import "../settings"

// The player's own screen and its four tabs. It opens and closes like a popup of the scene.
Item {
    property real amount: 1
    property var closedBy: ["profileCloseButton"]

    objectName: "PlayerProfile"
    Script.name: "ClosePopUpButtonScript PlayerProfileScript ContextUpdater"
    anchors.fill: parent
    visible: false
    opacity: amount

    Menu {
        objectName: "profileMenu"
        headerHeight: 200
        header: HStack {
            objectName: "profileTabs"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 20
            spacing: 12

            PictureTab {
                objectName: "homePage"
                width: 216
                title: "PROFILE"
                picture: "icons/profile"
                toOpen: ["profilePage"]
            }

            PictureTab {
                objectName: "dailyLoginButton"
                width: 216
                title: "REWARDS"
                picture: "icons/calendar"
                toOpen: ["loginCalendar"]

                Cue { objectName: "dailyLoginIndicator" }
                MissionIndicator { missionType: "CollectDailyLoginReward" }
            }

            PictureTab {
                objectName: "mailButton"
                width: 216
                title: "MAIL"
                picture: "icons/mail"
                toOpen: ["mailPage"]

                Cue { objectName: "mailIndicator" }
            }

            PictureTab {
                objectName: "settingsButton"
                width: 216
                title: "SETTINGS"
                picture: "icons/gear"
                toOpen: ["settingsPage"]
            }

            CloseButton { objectName: "profileCloseButton"; width: 112 }
        }

        ProfilePage { objectName: "profilePage"; visible: false }
        LoginCalendar { objectName: "loginCalendar"; visible: false }
        MailPage { objectName: "mailPage"; visible: false }
        SettingsPage { objectName: "settingsPage"; visible: false }
    }

    TutorialContextMarker { context: "PlayerProfile" }
}
