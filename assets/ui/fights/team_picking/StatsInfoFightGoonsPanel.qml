import QtQuick
import Kit
import "../../goons/cards"

Popup {
    property Component entry: Item {
        property alias power: powerText.text

        objectName: "entry"
        width: 172
        height: 300

        GoonCard { x: 18; width: 136; nameBelow: true; nameWidth: 172 }
        Label { id: powerText; y: 264; width: parent.width; size: 30 }
    }

    component Side: Well {
        property alias rowName: row.objectName

        width: 880
        height: 350

        Row { id: row; anchors.horizontalCenter: parent.horizontalCenter; y: 30; spacing: 5 }
    }

    Script.name: "PopUpPanelScript StatsInfoFightGoonsPanel"
    title: "THE LINE-UPS"
    closeName: "closeButton"
    panelWidth: 1020

    Side { rowName: "attackingGoons"; floorColor: Theme.lit(Theme.blue, 0.55) }
    Sprite { width: 120; sprite: "icons/versus" }
    Side { rowName: "defendingGoons"; floorColor: Theme.lit(Theme.red, 0.55) }
}
