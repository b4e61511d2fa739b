import QtQuick
import Kit
import "../editing"
import "../emblem"
import "../views"

// What a player without a club sees: clubs to join, and the way to found one.
Menu {
    objectName: "noClubMenus"
    Script.name: "ClubListScript"
    visible: false
    title: "JOIN A CLUB"
    icon: "icons/clubs"

    InputField {
        objectName: "nameOrIdField"
        x: 28
        y: 24
        width: 704
        icon: "icons/search"
        characterLimit: 20
        placeholder: "Club name or id"
    }

    GameButton {
        objectName: "searchButton"
        Script.name: "DefaultClickOnClick"
        x: 746
        y: 22
        width: 306
        height: 106
        color: Theme.gold
        text: "SEARCH"
    }

    AvailabilityButton { x: 28; y: 140; width: 505; height: 100 }

    GameButton {
        property bool worldwide: false

        objectName: "localityButton"
        Script.name: "DefaultClickOnClick"
        x: 547
        y: 140
        width: 505
        height: 100
        size: 40
        color: Theme.blue
        icon: worldwide ? "icons/globe" : "icons/home"
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: 254
        anchors.bottomMargin: 170

        ScrollView { objectName: "grid"; anchors.fill: parent; padding: 8; spacing: 12 }

        VStack {
            objectName: "noClubsMatchingCriteria"
            anchors.centerIn: parent
            visible: false
            spacing: 28

            Sprite { width: 260; sprite: "icons/search" }
            Label { size: 54; text: "NO CLUBS LIKE THAT" }
            Paragraph { color: Theme.cream; text: "Change the filter to look further afield, or found a club of your own." }
        }

        LoadFailure { objectName: "clubsFailed"; anchors.centerIn: parent; text: "THE CLUB LIST DIDN'T ARRIVE" }
        LoadingCover {}
    }

    Slab {
        x: -outline
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -50
        width: parent.width + 2 * outline
        height: 220
        radius: 0
        color: Theme.plum
        glossy: false

        Item {
            Script.name: "ClubInstancingTest"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            width: 940

            ClubEmblem { width: 136; rotation: -8 }
            ClubEmblem { anchors.right: parent.right; width: 136; rotation: 8 }
        }

        GameButton {
            objectName: "openCreateClubButton"
            Script.name: "DefaultClickOnClick"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            width: 600
            height: 128
            icon: "icons/plus"
            text: "CREATE A CLUB"
        }
    }
}
