import QtQuick
import Kit

Popup {
    Script.name: "PreliminaryLeagueRewardView"
    title: "PROMOTED!"
    picture: "safes/gold"
    festive: true

    Paragraph {
        text: "You have fought your way out of the preliminary league. Your rating starts afresh "
            + "against real crews, and this gold safe goes with you."
    }

    GameButton {
        objectName: "claimButton"
        width: 440
        text: "CLAIM"
    }
}
