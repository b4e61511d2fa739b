import QtQuick
import Kit

Popup {
    Script.name: "PopUpPanelScript"
    title: "HAVING FUN?"
    stageColor: Theme.purple
    picture: "ui/logo"
    closeName: "closeButton"

    StarRow { earned: 5; total: 5; starSize: 120 }
    Paragraph { text: "Give us a shout from the stands! A rating helps more fans find their way to town." }
    GameButton { objectName: "confirmButton"; width: 460; text: "RATE US" }
}
