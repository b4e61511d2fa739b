import QtQuick
import Kit

DetailScreen {
    id: screen

    // The portrait of the goon who wears it, if one does.
    property string wearer

    objectName: "ItemScreen"
    Script.name: "ItemScreenScript RenderAreaFullScreener ContextUpdater"
    upgradeName: "upgradeItemButton"
    upgradeMission: "LevelUpAnyItem"

    stageContent: TapArea {
        objectName: "equippedButton"
        x: parent.width - width - Theme.margin
        y: 170
        width: 176
        height: 190
        bounces: screen.wearer !== ""

        Portrait {
            anchors.fill: parent
            sprite: screen.wearer || "icons/unassigned-goon"
            backdrop: screen.wearer ? Theme.green : Theme.asphalt
        }

        Badge {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.bottom
            color: screen.wearer ? Theme.green : Theme.plum
            size: 26
            text: screen.wearer ? "WORN" : "NOT WORN"
        }
    }
    progressContent: Badge {
        anchors.centerIn: parent
        color: Theme.rarities[screen.rarity].frame
        size: 38
        textName: "rarityText"
    }
    businessContent: Paragraph {
        width: 828
        height: 116
        size: 32
        text: "Each level adds 1% to the takings wherever its wearer works."
    }
    sideContent: BodyText {
        anchors.fill: parent
        wrap: true
        horizontalAlignment: Text.AlignHCenter
        text: "Duplicate cards from safes pay for its stars."
    }
}
