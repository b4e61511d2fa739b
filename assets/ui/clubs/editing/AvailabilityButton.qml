import QtQuick
import Kit

// Goes round the ways in which a club can be joined.
GameButton {
    property int availability: 0

    objectName: "availabilityButton"
    Script.name: "ChooseAvailabilityScript DefaultClickOnClick"
    height: 112
    size: 40
    color: Theme.blue
    icon: ["icons/unlock", "icons/mail"][availability] ?? "icons/lock"
}
