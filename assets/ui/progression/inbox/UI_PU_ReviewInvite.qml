import QtQuick
import Kit
import "../../clubs/views"
import "../profile"

// A club that has invited the player.
Popup {
    Script.name: "PopUpPanelScript ReviewInviteScript"
    title: "YOU'RE INVITED"
    closeName: "closeButton"
    spacing: 20

    VStack {
        objectName: "clubView"
        Script.name: "ClubScript"
        spacing: 20

        EmblemStage { width: 784; height: 340 }
        Label { objectName: "clubNameText"; width: 784; height: 70; size: 60 }

        HStack {
            spacing: 16

            Stat { width: 384; icon: "icons/rating"; caption: "Rating"; textName: "clubRatingText" }
            Stat { width: 384; icon: "icons/team"; caption: "Members"; textName: "membersText" }
        }

        Paragraph { objectName: "clubMessageText"; height: 116; size: 32 }
    }

    Item {
        width: 784
        height: 48

        FormNotice { objectName: "accepting"; color: Theme.brown; text: "Signing you up..." }
        FormNotice { objectName: "alreadyAMember"; text: "You're already in a club." }
        FormNotice { objectName: "clubFull"; text: "This club is full." }
        FormNotice { objectName: "clubGone"; text: "This club has been disbanded." }
        FormNotice { objectName: "failed"; text: "We couldn't reach the club. Try again." }
    }

    GameButton { objectName: "confirmButton"; Script.name: "DefaultClickOnClick"; width: 440; text: "ACCEPT" }
}
