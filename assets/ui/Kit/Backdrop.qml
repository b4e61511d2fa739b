import QtQuick

// The opaque background of a full screen: a dusk gradient under faint stripes.
Rectangle {
    id: root

    property color tone: Theme.navy

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.shaded(root.tone, 0.25) }
        GradientStop { position: 1; color: Qt.tint(Theme.night, Qt.alpha(root.tone, 0.15)) }
    }

    Stripes {
        anchors.fill: parent
        opacity: 0.35
    }
}
