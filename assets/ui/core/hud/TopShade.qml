import QtQuick
import Kit

// Darkens the top of the town, so that the missions stand out against it.
Rectangle {
    width: parent.width
    height: 460
    gradient: Gradient {
        GradientStop { position: 0.3; color: Qt.alpha(Theme.night, 0.69) }
        GradientStop { position: 1; color: Qt.alpha(Theme.night, 0) }
    }
}
