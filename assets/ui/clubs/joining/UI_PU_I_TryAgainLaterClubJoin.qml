import QtQuick
import Kit
import "../../shell/popups"

InfoPopup {
    Script.name: "PopUpPanelScript TryAgainLaterClubJoinScript"
    title: "NOT SO FAST"
    picture: "icons/hourglass"
    textName: "countdown"
}
