import QtQuick
import Kit

Popup {
    Script.name: "PopUpPanelScript"
    title: "NOTIFICATIONS"
    closeName: "closeButton"
    spacing: 14

    Paragraph { height: 70; text: "What should we tell you about while you're away?" }
    SettingRow { objectName: "FreeSafe"; icon: "icons/free-safe"; text: "DAILY FREEBIES" }
    SettingRow { objectName: "CashMaxed"; icon: "icons/cash"; text: "TILLS ARE FULL" }
    SettingRow { objectName: "ClubMissionDone"; icon: "icons/clubs"; text: "CLUB MISSION DONE" }
    SettingRow { objectName: "WeNeedYouBack"; icon: "icons/city"; text: "WE NEED YOU BACK" }
    SettingRow { objectName: "WeAreReadyToFight"; icon: "icons/charge"; text: "READY TO FIGHT" }
    SettingRow { objectName: "SideHustle"; icon: "icons/hustle"; text: "SIDE HUSTLE DONE" }
}
