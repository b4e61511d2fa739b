import QtQuick
import Engine

// The raised surface under every control. Children are placed on its face.
SlabItem {
    id: root

    default property alias content: face.data
    readonly property Item container: face

    color: Theme.blue
    ink: Theme.ink
    radius: Theme.radius
    lip: Theme.lip
    outline: Theme.outline

    Item {
        id: face

        anchors.fill: parent
        anchors.margins: root.outline
        anchors.bottomMargin: root.outline + root.lip
    }
}
