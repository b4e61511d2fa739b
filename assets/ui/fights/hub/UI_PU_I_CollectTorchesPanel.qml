import QtQuick
import Kit
import "../../shop/adverts"

Popup {
    Script.name: "PopUpPanelScript"
    title: "YOUR TORCHES"
    picture: "piles/torches-3"
    stageColor: Theme.orange
    closeName: "closeButton"

    Paragraph { text: "The higher you climb the ladder, the more your goons bring in." }

    Item {
        width: 784
        height: 240

        GameButton {
            objectName: "confirmButton"
            y: 100
            width: 330
            textName: "texts"
        }

        CurrencyPill { x: 25; y: 8; width: 280; icon: "icons/torch"; textName: "texts" }
        CurrencyPill { x: 427; y: 8; width: 280; icon: "icons/torch"; color: Theme.lime; textName: "texts" }

        WatchAdButton {
            objectName: "watchAdButton"
            Script.name: "AdsCollectTorches"
            x: 350
            y: 100
            width: 434
            height: 140
        }
    }
}
