import QtQuick
import Kit

// A player's picture, with the badge of their role on its corner. Set only its width.
Item {
    property alias pictureName: picture.objectName

    implicitHeight: frame.height

    Portrait {
        id: frame

        width: parent.width

        Sprite { id: picture; anchors.fill: parent; sizing: Sprite.Crop }
    }

    Sprite {
        objectName: "clubRankIcon"
        x: parent.width - width * 0.7
        y: parent.height - height * 0.85
        width: Math.max(58, parent.width * 0.4)
    }
}
