import QtQuick
import Kit

MissionBanner {
    anchors.horizontalCenter: parent.horizontalCenter
    y: Math.max(10, clearOf + 20) + 200 * eased
    color: Theme.shaded(Theme.green, 0.15)
    heading: "MISSION COMPLETE!"
}
