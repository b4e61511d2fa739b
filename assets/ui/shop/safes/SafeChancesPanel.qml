pragma ComponentBehavior: Bound
import QtQuick
import Kit

// The chances of a safe: by rarity, or for a consumable safe by package.
Item {
    id: root

    property var goonChances: []
    property var itemChances: []
    // Of { goods: [{ icon, count }], chance }.
    property var packages: []

    Script.name: "InfoPanelScript"
    anchors.fill: parent
    anchors.margins: 44
    anchors.topMargin: 160
    anchors.bottomMargin: 56

    Tile {
        objectName: "infoPanel"
        anchors.fill: parent
        visible: false

        Blocker {}

        VStack {
            anchors.centerIn: parent
            visible: root.packages.length === 0
            spacing: 26

            Label { size: 44; text: "CHANCE OF A GOON" }
            RarityChances { kind: "goon"; chances: root.goonChances }
            Label { size: 44; text: "CHANCE OF GEAR" }
            RarityChances { kind: "item"; chances: root.itemChances }
        }

        VStack {
            anchors.centerIn: parent
            visible: root.packages.length > 0
            spacing: 26

            Label { size: 44; text: "ONE OF THESE" }

            Grid {
                columns: 2
                spacing: 12

                Repeater {
                    model: root.packages

                    PackageChance {
                        required property var modelData

                        goods: modelData.goods
                        chance: modelData.chance
                    }
                }
            }
        }
    }

    InfoButton {
        objectName: "infoButton"
        x: -6
        y: -6
        width: 92
    }
}
