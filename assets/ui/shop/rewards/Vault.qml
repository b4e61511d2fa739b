import QtQuick
import Kit

// The violet room in which safes are opened. It fills the whole window.
Backdrop {
    anchors.margins: -200
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.shaded(Theme.purple, 0.55) }
        GradientStop { position: 0.4; color: Theme.shaded(Theme.purple, 0.3) }
        GradientStop { position: 1; color: Theme.night }
    }

    Blocker {}
}
