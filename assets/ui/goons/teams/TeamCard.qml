import QtQuick
import Kit
import "../cards"

// One fight team: its name, its power and its five places.
TapArea {
    id: team

    property int teamID
    property string defaultName

    Script.name: "TeamScript"
    width: 1016
    height: 326

    Slab {
        anchors.fill: parent
        color: team.teamID === 0 ? Theme.blue : Theme.orange
        radius: 36
        glossy: false

        TeamMark {
            x: 16
            y: 8
            teamId: team.teamID
        }

        Label {
            objectName: "teamNameText"
            x: 96
            y: 6
            width: 580
            height: 74
            size: 46
            horizontalAlignment: Text.AlignLeft
        }

        Label {
            objectName: "teamPowerText"
            anchors.right: parent.right
            anchors.rightMargin: 24
            y: 6
            width: 290
            height: 74
            size: 42
            horizontalAlignment: Text.AlignRight
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 10
            anchors.topMargin: 80
            radius: 26
            color: Theme.cream
            border.width: 5
            border.color: Theme.ink

            Row {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -4
                spacing: 30
                enabled: false

                TeamMember { width: 158 }
                TeamMember { width: 158 }
                TeamMember { width: 158 }
                TeamMember { width: 158 }
                TeamMember { width: 158 }
            }
        }
    }
}
