import QtQuick
import Kit

// A popup about one kind of safe. Its info button folds the chances out over everything else.
Popup {
    Script.name: "PopUpPanelScript"
    title: "GOLD SAFE"
    closeName: "closeButton"
    picture: "safes/gold"
    pictureSize: 380
    spacing: 24
    extras: SafeChancesPanel {}
}
