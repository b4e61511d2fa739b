import QtQuick
import Kit
import "../map"

MapBuilding {
    id: root

    property alias pole: poleSprite.placement
    property alias flag: flagSprite.placement
    property real flagDrop: 0
    property bool postOfficeOn: false

    Script.name: "PostOfficeBuildingScript"
    icon: "icons/mail"

    Item {
        x: -root.x
        y: -root.y

        MapSprite {
            id: poleSprite

            z: 0
        }

        MapSprite {
            id: flagSprite

            z: 0
            transform: Translate {
                y: root.postOfficeOn ? 0 : root.flagDrop

                Behavior on y {
                    NumberAnimation { duration: 900; easing.type: Easing.OutBack }
                }
            }
        }
    }
}
