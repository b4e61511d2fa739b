import QtQuick
import Kit

// The city's shortcut to the mechanic.
IconButton {
    Script.name: "MechanicButton"
    x: 22
    y: 528
    icon: "icons/wrench"

    Sprite {
        objectName: "lockedIndicator"
        x: 62
        y: 60
        width: 60
        sprite: "icons/lock"
    }
}
