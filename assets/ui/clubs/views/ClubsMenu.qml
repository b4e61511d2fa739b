import QtQuick
import Kit
import "../../fights/scores"
import "../../shell/bars"
import "../directory"
import "../joining"
import "../rank_lists"

// The clubs screen.
Item {
    component ClubTab: ScreenTab {
        id: tab

        property alias picture: picture.sprite
        property alias label: label.text

        width: 198
        height: 136

        Sprite { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: -6; width: 92 }

        Label {
            id: label

            x: 12
            y: 78
            width: parent.width - 24
            height: 40
            size: 32
            color: tab.textColor
        }
    }

    component Page: Item {
        anchors.fill: parent
        visible: false
    }

    component PageButton: GameButton {
        Script.name: "DefaultClickOnClick"
        width: 330
        height: 120
        size: 46
    }

    objectName: "ClubsMenu"
    Script.name: "ClubMenusOpenerScript ContextUpdater"
    anchors.fill: parent
    visible: false

    Menu {
        objectName: "clubMenus"
        visible: false
        headerHeight: 196
        header: HStack {
            objectName: "clubTabs"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 16
            spacing: 10

            ClubTab {
                objectName: "yourClubButton"
                picture: "icons/clubs"
                label: "CLUB"
                toOpen: ["yourClub"]
            }

            ClubTab {
                objectName: "clubMissionsButton"
                picture: "icons/mission"
                label: "MISSIONS"
                toOpen: ["clubMissionsHolder"]
            }

            ClubTab {
                objectName: "clubFightsButton"
                picture: "icons/stadium"
                label: "FIGHTS"
                toOpen: ["clubFightsHolder"]
            }

            ClubTab {
                objectName: "clubShopButton"
                picture: "icons/contribution"
                label: "SHOP"
                toOpen: ["clubShopHolder"]
            }

            ClubTab {
                objectName: "clubRankListsButton"
                picture: "icons/trophy"
                label: "RANKS"
                toOpen: ["clubRankLists"]
            }
        }

        ClubPage {
            objectName: "yourClub"
            Script.name: "YourClub"
            visible: false

            PageButton { objectName: "inviteButton"; icon: "icons/add-member"; text: "INVITE" }
            PageButton { objectName: "editButton"; color: Theme.blue; icon: "icons/edit"; text: "EDIT" }

            PageButton {
                objectName: "leaveButton"
                Script.name: "LeaveClubButton DefaultClickOnClick"
                color: Theme.red
                icon: "icons/leave"
                text: "LEAVE"
            }
        }

        Page { objectName: "clubMissionsHolder" }
        Page { objectName: "clubFightsHolder" }
        Page { objectName: "clubShopHolder" }
        ClubRankLists {}
    }

    ClubDirectory {}

    Menu {
        objectName: "joinClubMenu"
        visible: false
        title: "CLUB"
        icon: "icons/clubs"
        closeName: "closeButton"

        ClubPage {
            objectName: "joinClub"
            Script.name: "JoinClub"
            marks: [
                WonDrewLost { maxWidth: 130 },
                CountryTag { objectName: "clubCountry" }
            ]

            JoinButton {}

            PageButton {
                objectName: "reportClubButton"
                color: Theme.red
                icon: "icons/report"
                text: "REPORT"
            }
        }
    }
}
