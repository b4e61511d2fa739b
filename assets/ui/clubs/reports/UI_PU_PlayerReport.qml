import QtQuick
import Kit
import "../members"

Popup {
    Script.name: "PopUpPanelScript ReportButtonScript"
    title: "REPORT PLAYER"
    closeName: "closeButton"

    PlayerDetails { brief: true }

    ReportForm {
        CheckBox { objectName: "reason" }
        CheckBox { objectName: "reason" }
        CheckBox { objectName: "reason" }
        CheckBox { objectName: "reason" }
    }
}
