import QtQuick
import Kit
import "../../shell/input"

// Asks how many of a consumable to use.
Popup {
    // Says what they do.
    property alias effect: effect.data

    Script.name: "PopUpPanelScript UseConsumablesPopupPanelScript"
    title: "USE"
    closeName: "closeButton"
    picture: "consumables/cash-2h"
    spacing: 24
    extras: InfoButton { objectName: "infoButton"; x: 38; y: 154; width: 92 }

    Label { objectName: "totalText"; size: 44 }
    AmountPicker { id: picker }
    VStack { id: effect }
    GameButton { objectName: "confirmButton"; width: 440; text: "USE " + picker.amount }
}
