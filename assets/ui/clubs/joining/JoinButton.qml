import QtQuick
import Kit

// The way into a club, which looks as open as the club is.
GameButton {
    property int availability: 0
    // Takes the place of the label.
    property string notice

    readonly property var faces: [
        { text: "JOIN", color: Theme.green, icon: "icons/clubs" },
        { text: "ASK TO JOIN", color: Theme.gold, icon: "icons/mail" },
        { text: "INVITE ONLY", color: Theme.plum, icon: "icons/lock" }
    ]
    readonly property var face: faces[availability] ?? faces[2]

    objectName: "joinButton"
    Script.name: "JoinClubButtonScript DefaultClickOnClick"
    width: 678
    height: 120
    color: face.color
    icon: face.icon
    text: notice || face.text
}
