import QtQuick
import Kit

// A place in a team: a goon's portrait, or a plus. Set only its width.
TapArea {
    id: slot

    property string portrait
    property int rarity
    property string levelText

    Script.name: "MemberScript"
    implicitWidth: 170
    implicitHeight: width * 1.1
    bounces: true

    Well {
        anchors.fill: parent
        visible: slot.portrait === ""

        Sprite {
            anchors.centerIn: parent
            width: slot.width * 0.4
            sprite: "icons/plus"
        }
    }

    Loader {
        anchors.fill: parent
        active: slot.portrait !== ""
        // The loaded part reads this file's ids, which the linter cannot follow there.
        // qmllint disable unqualified
        sourceComponent: Slab {
            color: Theme.rarities[slot.rarity].frame
            radius: 24
            lip: 8
            outline: 5
            glossy: false

            Portrait {
                anchors.fill: parent
                anchors.margins: 5
                sprite: slot.portrait
                backdrop: Theme.rarities[slot.rarity].backdrop
            }

            Badge {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.bottom
                color: Theme.shaded(Theme.rarities[slot.rarity].frame, 0.3)
                size: 26
                text: slot.levelText
            }
        }
        // qmllint enable unqualified
    }
}
