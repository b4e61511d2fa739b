import QtQuick
import Kit
import "../../shell/popups"

// The five places of a team, above all the goons that could fill them.
Item {
    id: panel

    property bool defends: false

    objectName: "SelectGoonsForTeam"
    Script.name: "SelectGoonsForTeamScript"
    anchors.fill: parent
    visible: false

    Menu {
        color: panel.defends ? Theme.blue : Theme.orange
        titleName: "editedTeamName"
        closeName: "teamBackButton"
        header: IconButton {
            objectName: "editTeamName"
            x: parent.width - 244
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 6
            width: 96
            icon: "icons/edit"
        }

        ScrollView {
            objectName: "goonsListContent"
            anchors.fill: parent
            anchors.topMargin: 260
            anchors.bottomMargin: 150
            columns: 4
            spacing: 20
            padding: 40
        }

        Tile {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 18
            width: 1032
            height: 262

            Row {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -4
                spacing: 22

                TeamMember { objectName: "member0"; width: 176 }
                TeamMember { objectName: "member1"; width: 176 }
                TeamMember { objectName: "member2"; width: 176 }
                TeamMember { objectName: "member3"; width: 176 }
                TeamMember { objectName: "member4"; width: 176 }
            }
        }

        Tile {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30
            width: 1032
            height: 180

            Stat {
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                width: 440
                icon: "icons/power"
                caption: "Team power"
                textName: "editedTeamPower"
            }

            GameButton {
                objectName: "confirmTeamButton"
                x: 490
                anchors.verticalCenter: parent.verticalCenter
                width: 510
                height: 126
                text: "CONFIRM"
            }
        }
    }

    ScenePopup {
        objectName: "RenameTeam"
        Script.name: "ClosePopUpButtonScript RenameTeamScript"
        closedBy: ["renameTeamCloseButton"]

        Popup {
            objectName: "renameTeamPanel"
            title: "RENAME TEAM"
            closeName: "renameTeamCloseButton"
            offset: -200

            InputField {
                objectName: "teamNameInput"
                placeholder: "A name to be feared"
                icon: "icons/edit"
                characterLimit: 16
            }

            Paragraph {
                objectName: "nameTakenText"
                visible: false
                color: Theme.red
                text: "One of your teams already has that name."
            }

            GameButton {
                objectName: "renameTeamButton"
                text: "RENAME"
            }
        }
    }
}
