import QtQuick
import Kit

// For the corner of a button that serves daily or weekly missions of this type.
Sprite {
    property string missionType: "LevelUpAnyBuilding"

    Script.name: "DailyWeeklyMissionIndicator"
    x: -14
    y: -18
    width: 64
    visible: false
}
