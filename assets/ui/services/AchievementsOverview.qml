import QtQuick
import Kit

SystemPopup {
    id: root

    Script.name: "AchievementsOverview"
    title: "ACHIEVEMENTS"
    closeName: "closeButton"
    panelWidth: 1000

    ProgressBar {
        objectName: "tally"
        width: root.contentWidth
        height: 64
        fillColor: Theme.gold
    }

    Well {
        width: root.contentWidth
        height: 1240

        ScrollView {
            objectName: "list"
            anchors.fill: parent
            anchors.topMargin: 6
        }
    }
}
