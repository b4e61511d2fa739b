import QtQuick
import Kit

// A padlock on a building that the tutorial has not come to yet.
Sprite {
    property int unlockStep: 0
    property int unlockPlayerLevel: -1

    Script.name: "BuildingTutorialLock"
    anchors.centerIn: parent
    anchors.verticalCenterOffset: -30
    width: 130
    visible: false
    sprite: "icons/lock"
}
