import QtQuick
import Kit
import "../missions"

MissionBanner {
    property bool weekly: false

    // One action can finish a mission of each kind, so each has a place of its own.
    x: parent.width - width * (0.7 + 0.3 * eased) - Theme.margin
    y: Math.max(weekly ? 610 : 410, clearOf + (weekly ? 220 : 20))
    color: weekly ? Theme.orange : Theme.blue
    heading: weekly ? "WEEKLY MISSION DONE!" : "DAILY MISSION DONE!"
}
