import QtQuick
import Kit
import "../../tutorial/context"
import "../matchmaking"

// Everything behind the fights' tab. The hub adds its other screens when they are first opened.
Item {
    objectName: "fightPanel"
    Script.name: "ContextUpdater"
    anchors.fill: parent
    visible: false

    FightMenu {}
    MatchmakingMenu {}

    TutorialContextMarker { context: "FightMenu" }
}
