pragma ComponentBehavior: Bound
import QtQuick
import Kit

// The chance of each rarity of goon, or of item.
Row {
    id: root

    property string kind: "goon"
    property var chances: []

    spacing: 12

    Repeater {
        model: root.chances

        Well {
            id: cell

            required property int index
            required property string modelData
            readonly property string rarity: ["Common", "Uncommon", "Epic", "Legendary"][index]

            width: 186
            height: 206
            opacity: modelData === "0%" ? 0.45 : 1

            Sprite {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                width: 112
                sprite: `cards/${root.kind}-${cell.rarity.toLowerCase()}`
            }

            BodyText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 126
                size: 26
                text: cell.rarity
            }

            Label {
                y: 160
                width: parent.width
                size: 40
                text: cell.modelData
            }
        }
    }
}
