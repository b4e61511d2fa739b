import QtQuick
import Kit

// Only a development build keeps it. It hides at the screen's edge, out of the game's way.
IconButton {
    objectName: "cheatsButton"
    Script.name: "ActivateObjectIfNotProduction"
    x: -14
    y: parent.height - Theme.bottomBarHeight - 240
    width: 70
    color: Theme.purple
    icon: "icons/dice"
}
