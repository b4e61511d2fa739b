import QtQuick
import Kit

Popup {
    id: root

    Script.name: "PopUpPanelScript"
    title: "JUST FOR YOU!"
    festive: true
    closeName: "closeButton"
    picture: "piles/diamonds-6"
    stageColor: Theme.purple
    panelWidth: 1020

    Paragraph { text: "Psst, boss. Close this and the deal walks." }
    DealView { objectName: "deal"; width: root.contentWidth; buttonHeight: 136 }
}
