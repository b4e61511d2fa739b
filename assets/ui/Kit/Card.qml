import QtQuick
import Kit

// A collectible card. It is laid out at 280 x 410 and scaled to whatever width it is given. A card
// too narrow for its lettering to be read puts its name under itself instead (`nameBelow`), and
// draws its name and level unscaled.
Item {
    id: root

    default property alias content: face.data
    property alias portraitContent: picture.content

    property int rarity
    property alias rarityName: tag.text
    property alias name: nameLabel.text
    property alias portrait: picture.sprite
    property alias portraitSizing: picture.sizing
    property alias typeIcon: emblem.sprite
    property alias stars: starRow.earned
    property alias maxStars: starRow.total
    property string count
    property bool isNew: false
    property bool locked: false
    property bool nameBelow: false
    property real nameWidth: width + 36
    readonly property var look: Theme.rarities[Math.max(0, Math.min(3, rarity))]
    readonly property real faceHeight: width * 410 / 280
    // In the face's own units, the size under which its lettering would be drawn smaller than 26.
    readonly property real leastSize: 26 * Math.max(1, 280 / Math.max(1, width))

    implicitWidth: 280
    implicitHeight: nameBelow ? lowName.y + lowName.height : faceHeight

    Item {
        id: face

        width: 280
        height: 410
        scale: root.width / width
        transformOrigin: Item.TopLeft

        Sprite {
            x: -50
            y: -58
            width: 380
            height: 480
            sprite: root.look.ornament
            saturation: picture.saturation
        }

        Slab {
            anchors.fill: parent
            color: root.locked ? Theme.plum : root.look.frame
            radius: 32
            glossy: false

            Portrait {
                id: picture

                x: 12
                y: 14
                width: parent.width - 24
                height: 280
                backdrop: root.locked ? Theme.asphalt : root.look.backdrop
                saturation: root.locked ? 0 : 1
            }

            StarRow {
                id: starRow

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: picture.bottom
                starSize: 50
            }

            Label {
                id: nameLabel

                x: 8
                y: 326
                width: parent.width - 16
                visible: !root.nameBelow
                size: Math.max(34, root.leastSize)
                minSize: root.leastSize
            }
        }

        Badge {
            id: tag

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.bottom
            anchors.verticalCenterOffset: 2
            visible: text !== "" && !root.nameBelow
            color: Theme.shaded(root.look.frame, 0.3)
            size: root.leastSize
        }

        Slab {
            x: -14
            y: -14
            width: 78
            height: 80
            visible: emblem.sprite !== ""
            radius: 39
            lip: 5
            color: Theme.cream
            glossy: false

            Sprite {
                id: emblem

                anchors.centerIn: parent
                width: 52
            }
        }

        Badge {
            anchors.right: parent.right
            anchors.rightMargin: -6
            y: -14
            visible: text !== ""
            rotation: root.isNew ? 8 : 0
            size: Math.max(32, root.leastSize)
            color: root.isNew ? Theme.red : Theme.navy
            text: root.isNew ? "NEW!" : root.count
        }
    }

    // The level on the card's lower edge, and the name under it, at the least size that reads well.
    // The name may reach a little past the card's sides, as far as `nameWidth`.
    Badge {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.faceHeight - height / 2
        height: 40
        visible: root.nameBelow && tag.text !== ""
        color: tag.color
        size: 26
        text: tag.text
    }

    Label {
        id: lowName

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.faceHeight + 24
        width: root.nameWidth
        visible: root.nameBelow
        size: 28
        minSize: 26
        text: nameLabel.text
    }
}
