import QtQuick
import Engine

// Covers its parent with a blurred, violet snapshot of all that is drawn before it, taken each time
// it is shown, and blocks taps.
Item {
    id: root

    property real amount: 1
    property color tint: Theme.scrim

    // Halving the picture again and again, then enlarging it, blurs it without a shader.
    component Resampled: ShaderEffectSource {
        property int shrink

        anchors.fill: parent
        visible: false
        textureSize.width: Math.ceil(width / shrink)
        textureSize.height: Math.ceil(height / shrink)
        hideSource: true
    }

    anchors.fill: parent

    Blocker {}

    Loader {
        anchors.fill: parent
        active: root.visible && root.width > 0 && root.GraphicsInfo.api !== GraphicsInfo.Software
        opacity: root.amount
        // The loaded part reads this file's ids, which the linter cannot follow there.
        // qmllint disable unqualified
        sourceComponent: Item {
            SceneSnapshot {
                id: snapshot

                anchors.fill: parent
                front: root
                shrink: 4
            }

            // Being opaque, this spares the renderer every pixel behind it.
            Rectangle { anchors.fill: parent; color: Theme.night }

            Resampled { id: eighth; sourceItem: snapshot; shrink: 8 }
            Resampled { id: sixteenth; sourceItem: eighth; shrink: 16 }
            Resampled { id: softened; sourceItem: sixteenth; shrink: 11 }
            Resampled { sourceItem: softened; shrink: 6; visible: true }
        }
        // qmllint enable unqualified
    }

    Rectangle {
        anchors.fill: parent
        color: root.tint
        opacity: root.amount
    }
}
