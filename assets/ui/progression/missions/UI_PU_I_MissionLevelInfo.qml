import QtQuick
import Kit

// What it takes to move on to the next city.
Popup {
    id: root

    property int missionGoal: 10

    component Condition: Well {
        property alias name: box.objectName
        property alias text: box.text

        width: 784
        height: 112

        CheckBox {
            id: box

            anchors.verticalCenter: parent.verticalCenter
            x: 20
            enabled: false
        }
    }

    Script.name: "PopUpPanelScript MissionInfoPopupView"
    title: "CITY MISSIONS"
    picture: "popups/new-city"
    closeName: "closeButton"
    spacing: 24

    Paragraph {
        text: `Claim ${root.missionGoal} missions to fill the bar. To move on to the next city `
            + "you also need:"
    }

    Condition {
        name: "checkBox1"
        text: "Every business in this city bought"
    }

    Condition {
        name: "checkBox2"
        text: "No rival crew holding your stadium"
    }

    GameButton {
        objectName: "confirmButton"
        width: 440
        text: "OK"
    }
}
