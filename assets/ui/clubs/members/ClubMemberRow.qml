import QtQuick
import Kit
import "../views"

// One member of a club.
TapArea {
    id: root

    property bool own: false

    Script.name: "ClubMemberScript DefaultClickOnClick"
    width: 1024
    height: 156

    Tile {
        anchors.fill: parent
        color: root.own ? Theme.lit(Theme.gold, 0.45) : Theme.cream

        PlayerFace {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 106
            pictureName: "playerIcon"
        }

        Label {
            objectName: "usernameText"
            x: 152
            y: 12
            width: 560
            height: 58
            size: 44
            horizontalAlignment: Text.AlignLeft
        }

        BodyText { objectName: "roleText"; x: 154; y: 72; width: 200; height: 48; size: 30 }
        CountryTag { objectName: "country"; x: 360; y: 72 }
        Amount { x: 510; y: 70; size: 34; icon: "icons/power"; textName: "goonPowerText" }

        Well {
            anchors.right: parent.right
            anchors.rightMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            width: 230
            height: 88

            Label { objectName: "mmrText"; anchors.fill: parent; anchors.topMargin: 6; size: 52 }
        }
    }
}
