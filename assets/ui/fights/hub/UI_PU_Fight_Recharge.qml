import QtQuick
import Kit

Popup {
    Script.name: "PopUpPanelScript"
    titleName: "texts"
    pictureName: "svgImages"
    pictureSize: 260
    closeName: "closeButton"

    Paragraph { objectName: "texts" }
    GameButton { objectName: "confirmButton"; width: 560; textName: "texts" }
}
