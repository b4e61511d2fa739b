import QtQuick
import Kit
import "../members"
import "../views"

// What one member has won for the club: in this fight, and in all.
Tile {
    property bool own: false

    Script.name: "ClubFightContributionListMemberView"
    width: 1024
    height: 156
    color: own ? Theme.lit(Theme.gold, 0.45) : Theme.cream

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

    CountryTag { objectName: "country"; x: 156; y: 72 }
    BodyText { objectName: "totalContributionText"; x: 300; y: 72; width: 400; height: 48; size: 30 }

    CurrencyPill {
        anchors.right: parent.right
        anchors.rightMargin: 22
        anchors.verticalCenter: parent.verticalCenter
        icon: "icons/contribution"
        textName: "contributionText"
    }
}
