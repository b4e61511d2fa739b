import QtQuick
import Kit

Popup {
    Script.name: "PopUpPanelScript IAPLoadingProgress"
    title: "AT THE BANK"

    Spinner {}
    Label { objectName: "loadingText"; width: 320; size: Theme.headingSize; horizontalAlignment: Text.AlignLeft }
    Paragraph { objectName: "loadingSomethingText"; height: 150 }
}
