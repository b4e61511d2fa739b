import QtQuick
import Kit
import "../../shop/adverts"

Popup {
    id: popup

    Script.name: "OfflineCashGenerationPanelScript"
    title: "WELCOME BACK!"
    picture: "popups/offline-cash"
    stageColor: Theme.green
    closeName: "closeButton"

    Paragraph { text: "Your goons kept the tills ringing. The takings are waiting in your businesses." }

    Well {
        width: popup.contentWidth
        height: 150

        Amount {
            anchors.centerIn: parent
            icon: "icons/cash"
            size: 84
            color: Theme.lime
            textName: "moneyAmount"
        }
    }

    Item {
        width: popup.contentWidth
        height: 116

        HalfBar { objectName: "timeSlider"; x: 60; textName: "timeCurrent" }
        HalfBar { objectName: "timeSliderSecond"; x: 424; textName: "timeCurrentSecond"; fillColor: Theme.orange }

        Sprite { x: -6; y: -16; width: 88; sprite: "icons/clock" }
        BodyText { x: 0; y: 84; size: Theme.captionSize; text: "Time away" }
        BodyText { anchors.right: parent.right; y: 84; size: Theme.captionSize; text: "Goons work 8 hours at most" }
    }

    VStack {
        spacing: 20

        WatchAdButton {
            objectName: "watchAdButton"
            Script.name: "AdsOfflineCash"
            width: 640
        }

        GameButton {
            objectName: "confirmButton"
            width: 640
            color: Theme.gold
            textName: "diamondsPrice"
        }
    }

    component HalfBar: ProgressBar {
        width: 360
        height: 60
        fillColor: Theme.blue
    }
}
