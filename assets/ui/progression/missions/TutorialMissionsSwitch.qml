import QtQuick
import Kit

// For the cheats menu.
GameButton {
    property bool isOn: true

    Script.name: "TutorialMIssionsSettingsButton"
    color: isOn ? Theme.green : Theme.red
    text: "TUTORIAL MISSIONS"
}
