import QtQuick
import Kit
import "../views"

Popup {
    Script.name: "PopUpPanelScript ReportButtonScript"
    title: "REPORT CLUB"
    closeName: "closeButton"

    Item {
        Script.name: "ClubInfoReportScript"
        width: 784
        height: 250

        EmblemStage { width: 250; height: 250 }

        Label {
            objectName: "clubNameText"
            x: 274
            width: 510
            height: 66
            size: 52
            horizontalAlignment: Text.AlignLeft
        }

        CountryTag { objectName: "clubCountry"; x: 276; y: 72 }
        Stat { x: 274; y: 134; icon: "icons/rating"; caption: "Rating"; textName: "clubRatingText" }
    }

    ReportForm {
        CheckBox { objectName: "reason" }
        CheckBox { objectName: "reason" }
    }
}
