import QtQuick
import Kit
import "../../fights/scores"
import "../emblem"
import "../views"

// The body of every player card, as wide as a popup's content.
VStack {
    id: root

    // Leaves the club and the defenders out.
    property bool brief: false

    component TopGoon: Item {
        id: cell

        property string portrait
        property int rarity
        property alias rank: epaulette.sprite

        objectName: "topGoon"
        width: 144
        height: 156

        Well { anchors.fill: parent; visible: cell.portrait === "" }

        Portrait {
            width: parent.width
            visible: cell.portrait !== ""
            sprite: cell.portrait
            backdrop: Theme.rarities[cell.rarity].backdrop
        }

        Sprite { id: epaulette; x: 94; y: 102; width: 66 }
    }

    objectName: "playerInfo"
    Script.name: "PlayerInfoScript"
    spacing: 22

    Item {
        width: 784
        height: 230

        PlayerFace { width: 206; pictureName: "playerIconImage" }

        Label {
            objectName: "usernameText"
            x: 246
            width: 538
            height: 62
            size: 54
            horizontalAlignment: Text.AlignLeft
        }

        CountryTag { objectName: "country"; x: 248; y: 62; height: 48 }
        WonDrewLost { anchors.right: parent.right; y: 62; height: 48 }
        Stat { x: 246; y: 118; width: 258; height: 108; icon: "icons/rating"; caption: "Rating"; textName: "mmrText" }
        Stat { x: 514; y: 118; width: 270; height: 108; icon: "icons/power"; caption: "Power"; textName: "goonPowerText" }
    }

    VStack {
        visible: !root.brief
        spacing: 14

        Well {
            objectName: "club"
            width: 784
            height: 170
            visible: false

            ClubEmblem { x: 14; y: 12; width: 152 }

            Label {
                objectName: "clubNameText"
                x: 184
                y: 16
                width: 580
                height: 54
                size: 42
                horizontalAlignment: Text.AlignLeft
            }

            BodyText {
                objectName: "clubMessageText"
                x: 186
                y: 74
                width: 580
                height: 84
                wrap: true
                verticalAlignment: Text.AlignTop
            }
        }

        BodyText { height: 44; size: 32; text: "DEFENSE TEAM" }

        HStack {
            spacing: 16

            TopGoon {}
            TopGoon {}
            TopGoon {}
            TopGoon {}
            TopGoon {}
        }
    }
}
