import QtQuick
import Kit

// A picture, a few words and one button.
Popup {
    property alias text: body.text
    property alias textName: body.objectName
    property alias confirmText: confirm.text
    property alias confirmColor: confirm.color

    Script.name: "PopUpPanelScript"
    closeName: "closeButton"
    pictureSize: 260

    Paragraph {
        id: body
    }

    GameButton {
        id: confirm

        objectName: "confirmButton"
        width: 440
        text: "OK"
    }
}
