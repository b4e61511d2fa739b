import QtQuick
import Kit

// A shield for the defense team, and a numbered disc for an attack team.
Item {
    id: mark

    property int teamId

    width: 68
    height: width

    Sprite {
        anchors.fill: parent
        sprite: mark.teamId === 0 ? "icons/defense" : ""
    }

    Badge {
        anchors.centerIn: parent
        visible: mark.teamId > 0
        size: Math.round(mark.width * 0.5)
        text: mark.teamId
    }
}
