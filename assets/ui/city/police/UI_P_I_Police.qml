import QtQuick
import Kit

Popup {
    id: root

    // What the desk sergeant says when the cells are empty.
    readonly property var texts: [
        "Not one of your lot in the cells. Suspicious.",
        "The cells are empty. The sergeant is having his tea.",
        "Nobody in tonight. Keep it that way, sunshine.",
        "All quiet. We have kept a bunk warm, just in case."
    ]

    Script.name: "PopUpPanelScript PolicePanelScript"
    title: "POLICE STATION"
    closeName: "closeButton"
    panelWidth: 1020

    VStack {
        objectName: "noGoonsInPrison"
        spacing: 30

        Sprite {
            width: 520
            height: 390
            sprite: "popups/goon-released"
        }

        Paragraph { objectName: "noArrestedGoonText" }
    }

    ScrollView {
        objectName: "content"
        width: root.contentWidth + 40
        height: Math.min(contentLength, 1000)
        padding: 10
        visible: false
    }
}
