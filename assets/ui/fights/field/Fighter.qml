import QtQuick
import Kit
import Kit3D

// A fighter's place on the field: a plate in its side's colour, and the node that its figure turns on.
Node {
    Script.name: "FighterVisual"

    Prop {
        objectName: "plate"
        look: "plate"
        scale: Qt.vector3d(0.625, 0.625, 0.625)
    }
    Node { objectName: "body" }
}
