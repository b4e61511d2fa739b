import QtQuick
import Kit

// The two missions that a club's members work on together.
Item {
    anchors.fill: parent

    VStack {
        anchors.centerIn: parent
        spacing: 36

        Ribbon { text: "CLUB MISSIONS" }

        Label {
            size: 36
            color: Theme.cream
            text: "EVERYBODY CHIPS IN. EVERYBODY GETS PAID."
        }

        ClubMissionCard { objectName: "clubMission0"; missionId: 0; color: Theme.red }
        ClubMissionCard { objectName: "clubMission1"; missionId: 1; color: Theme.blue }
    }
}
