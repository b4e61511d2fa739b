import QtQuick
import Kit

Popup {
    id: root

    Script.name: "PopUpPanelScript"
    title: "2 HOURS OF CASH"
    closeName: "closeButton"
    picture: "piles/cash-2"

    Well {
        width: root.contentWidth
        height: 210

        Label {
            objectName: "moneyAmount"
            anchors.centerIn: parent
            size: 60
            lineSpacing: 0.7
        }
    }

    GameButton { objectName: "confirmButton"; width: 600 }
}
