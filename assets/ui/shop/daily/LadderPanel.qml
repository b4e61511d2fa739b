import QtQuick
import Kit
import "../../progression/daily_missions"
import "../adverts"

// A day's ladder of rewards. Its steps go on the sheet, above the buttons.
Panel {
    id: root

    property int step: 0
    property var rewards: []
    // The daily mission that its adverts serve.
    property string missionType: "WatchFreeSafeAds"

    width: 1032
    headerHeight: 84

    HStack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 20

        GameButton {
            objectName: "freeButton"
            width: root.step === 0 ? 480 : 620
            height: 112
            size: root.step === 0 ? 54 : 36
        }

        WatchAdButton {
            objectName: "adButton"
            Script.name: "DailyLadderAdButton"
            width: 620
            height: 112
            visible: false

            MissionIndicator { missionType: root.missionType }
        }

        CurrencyPill {
            objectName: "timerParent"
            width: 270
            visible: false
            icon: "icons/clock"
            size: 36
            textName: "timerText"
        }
    }
}
