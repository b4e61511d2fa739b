import QtQuick
import Kit
import "../../shell/bars"

// The player's picture, level and club role. It opens the profile.
TapArea {
    objectName: "playerProfileButton"
    Script.name: "ProfileCorner PlayerProfileVisualQueue DefaultClickOnClick"
    x: 18
    y: 16
    width: 164
    height: 172
    bounces: true

    Slab {
        anchors.fill: parent
        radius: 34
        lip: 8
        color: Theme.gold
        glossy: false

        Portrait {
            objectName: "pfpImage"
            anchors.fill: parent
            anchors.margins: 8
            radius: 22
        }
    }

    Badge {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 138
        color: Theme.orange
        size: 28
        textName: "levelText"
    }

    Sprite {
        objectName: "upLeftClubRankIcon"
        x: -16
        y: -12
        width: 64
    }

    Cue {
        anchors.rightMargin: -14
    }
}
