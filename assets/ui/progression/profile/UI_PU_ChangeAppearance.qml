pragma ComponentBehavior: Bound
import QtQuick
import Kit

Popup {
    id: root

    property int chosen: -1
    property Component playerProfileIcon: TapArea {
        id: choice

        property int index
        property alias sprite: portrait.sprite

        Script.name: "DefaultClickOnClick"
        width: 184
        height: 204
        bounces: true

        Slab {
            anchors.fill: parent
            lip: 8
            color: choice.index === root.chosen ? Theme.gold : Theme.parchment
            glossy: false

            Portrait { id: portrait; anchors.fill: parent; anchors.margins: 6 }
        }

        Sprite { x: 120; y: 136; width: 80; visible: choice.index === root.chosen; sprite: "icons/check" }
    }

    Script.name: "PopUpPanelScript ChangeAppearanceScript"
    title: "PICK YOUR FACE"
    closeName: "closeButton"

    Grid { objectName: "pictures"; columns: 4; spacing: 16 }
    GameButton { objectName: "confirmButton"; text: "THAT'S ME" }
}
