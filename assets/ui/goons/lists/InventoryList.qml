import QtQuick
import Kit

// The item in one slot of a goon, above the others that would fit.
Menu {
    objectName: "InventoryList"
    Script.name: "InventoryListScript"
    visible: false
    titleName: "inventoryCaption"
    closeName: "inventoryCloseButton"

    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: 1052
        height: 360
        radius: 40
        floorColor: Theme.night
        border.width: 5

        Item {
            objectName: "selectedHolder"
            x: 18
            y: 22
        }

        HStack {
            objectName: "emptyScreen"
            anchors.centerIn: parent

            Sprite { width: 200; sprite: "icons/unknown-item" }
            Label { size: 50; color: Theme.lilac; text: "NOTHING EQUIPPED" }
        }
    }

    ScrollView {
        objectName: "inventoryHolderGrid"
        anchors.fill: parent
        anchors.topMargin: 384
    }

    Label {
        objectName: "safeInfoText"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 340
        width: 800
        height: 140
        wrap: true
        size: 50

        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            width: 360
            sprite: "safes/greater-item"
        }
    }
}
