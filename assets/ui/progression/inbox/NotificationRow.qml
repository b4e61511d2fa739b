import QtQuick
import Kit
import "../../clubs/views"

// One entry of the inbox.
TapArea {
    id: root

    // As stored. Other players write some of them, so any may be out of range.
    property int type
    property int polarity
    property int spriteIndex

    readonly property var polarityColors: [Theme.green, Theme.red, Theme.blue]
    readonly property var icons: [
        ["popups/building-shutdown", "popups/building-up", "popups/funds-received",
         "popups/funds-lost", "popups/goon-arrested", "popups/goon-released",
         "popups/business-booming", "popups/business-normal", "popups/upgrades-cheaper",
         "popups/upgrades-normal"],
        ["icons/arrow-up", "icons/arrow-down", "icons/leave", "icons/mail", "icons/add-member",
         "icons/clubs", "icons/team", "icons/trophy", "icons/shut-down", "icons/crown"],
        ["icons/defense", "icons/knuckles", "icons/versus"]
    ]

    component Action: GameButton {
        Script.name: "DefaultClickOnClick"
        width: 250
        height: 104
        size: 36
        visible: false
    }

    Script.name: "NotificationHolder"
    width: 1016
    height: 196

    Tile {
        anchors.fill: parent

        Well {
            x: 14
            y: 14
            width: 170
            height: 148
            floorColor: root.polarityColors[root.polarity] ?? Theme.steel
            border.width: 5

            Sprite {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 3
                width: root.type === 0 ? 164 : 112
                height: 123
                // An entry of a kind this version does not know still gets a picture.
                sprite: (root.icons[root.type] ?? [])[root.spriteIndex] ?? "icons/mail"
            }
        }

        BodyText {
            objectName: "titleText"
            x: 204
            y: 12
            width: (actions.visibleChildren.length > 0 ? actions.x : parent.width) - x - 14
            height: 108
            size: 34
            color: Theme.ink
            wrap: true
        }

        HStack {
            x: 204
            y: 118
            spacing: 20

            CountryTag { objectName: "country" }
            BodyText { objectName: "timeText"; height: 48 }
        }

        HStack {
            id: actions

            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            Action { objectName: "retaliateButton"; color: Theme.red; text: "REVENGE" }
            Amount { objectName: "retaliateText"; size: 34; color: Theme.lime; icon: "icons/check"; text: "AVENGED" }
            Action { objectName: "ReviewButton"; width: 200; text: "REVIEW" }
            Action { objectName: "openInviteButton"; width: 104; color: Theme.gold; icon: "icons/clubs"; iconSize: 68 }
        }
    }
}
