import QtQuick
import Kit
import Kit3D

// A fighter's place on the field: a plate in its side's colour, and the node that its figure turns on.
Node {
    Script.name: "FighterVisual"

    Prop {
        objectName: "plate"
        look: "plate"
        scale: Qt.vector3d(0.5, 0.5, 0.5)
    }
    Node { objectName: "body" }
}
