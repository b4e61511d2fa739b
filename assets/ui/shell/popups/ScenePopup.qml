import QtQuick
import Kit

// The root of a popup that lives in the scene. Its first named child is the panel.
Blur {
    // The names of buttons that do nothing but close it.
    property var closedBy: []

    Script.name: "ClosePopUpButtonScript"
    visible: false
}
