import QtQuick
import Kit

// Loaded beside the main scene, and shown in its place during a fight.
Item {
    Script.name: "FightManager FightUIManager"
    anchors.fill: parent
    visible: false
}
