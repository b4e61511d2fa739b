import QtQuick
import Kit

Popup {
    id: root

    Script.name: "PopUpPanelScript"
    title: "SIZE MATTERS"
    picture: "piles/diamonds-6"
    pictureSize: 240
    closeName: "closeButton"

    Paragraph { text: "The bigger the club, the better the pay." }

    Well {
        width: root.contentWidth
        height: info.height + 80
        floorColor: Theme.night

        Label {
            id: info

            objectName: "infoText"
            anchors.centerIn: parent
            width: parent.width - 60
            size: 38
            wrap: true
        }
    }

    GameButton { objectName: "confirmButton"; width: 440; text: "OK" }
}
