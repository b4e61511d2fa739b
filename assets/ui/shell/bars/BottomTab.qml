import QtQuick
import Kit

// A tab of the bottom bar. The properties hold names of objects in the scene.
TabButton {
    // Its screens, and what else is closed with them when another tab is chosen.
    property var toOpen: []
    property var toClose: []

    // What is closed, and which tab of its screen is pressed, whenever it is chosen.
    property var closeOnSelect: []
    property string toSelect

    property string playerProfile: "PlayerProfile"
    property string analyticsEventName

    Script.name: "BottomUIButtonScript"
    width: (parent.width - 30) / 5 + 30 * rise
}
