import QtQuick
import Kit

// The player's fight teams. The first defends, and a card's place is its id.
Item {
    objectName: "TeamsMenu"
    Script.name: "TeamManager ContextUpdater"
    anchors.fill: parent
    visible: false

    Menu {
        title: "TEAMS"
        icon: "icons/team"
        closeName: "teamsCloseButton"

        ScrollView {
            anchors.fill: parent

            TeamCard { objectName: "defenseTeamButton"; teamID: 0; defaultName: "DEFENSE TEAM" }
            TeamCard { objectName: "firstAttackTeamButton"; teamID: 1; defaultName: "ATTACK TEAM 1" }
            TeamCard { objectName: "secondAttackTeamButton"; teamID: 2; defaultName: "ATTACK TEAM 2" }
            TeamCard { objectName: "thirdAttackTeamButton"; teamID: 3; defaultName: "ATTACK TEAM 3" }
        }
    }

    SelectGoonsForTeam {}
}
