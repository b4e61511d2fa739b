import QtQuick
import Kit
import "../matchmaking"

TapArea {
    property alias color: tile.color

    Script.name: "RankListPlayerScript DefaultClickOnClick"
    width: tile.width
    height: tile.height

    PlayerTile {
        id: tile

        leftInset: 130

        Sprite {
            objectName: "rankImage"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 118
        }

        Label {
            objectName: "rankText"
            x: 10
            width: 122
            height: parent.height
            size: 62
        }
    }
}
