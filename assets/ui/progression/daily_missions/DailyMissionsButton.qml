import QtQuick
import Kit
import "../../shell/bars"

// The way to the daily missions, beside the city.
IconButton {
    id: root

    property string infoPopupType: "DailyMissionsMenu"
    property string holder: "dailyMissionsHolder"

    Script.name: "DailyMissionsManager CreateMenu DefaultClickOnClick"
    x: 22
    y: 392
    iconSize: 78

    Sprite {
        x: 62
        y: 62
        width: 62
        visible: !root.interactable
        sprite: "icons/lock"
    }

    Sprite {
        objectName: "allDoneIndicator"
        x: 70
        y: -16
        width: 58
        visible: false
        sprite: "icons/check"
    }

    Cue {
        objectName: "redDot"
        anchors.rightMargin: -20
        y: -16
    }
}
