import QtQuick
import Kit

Popup {
    Script.name: "PopUpPanelScript"
    title: "STAR UP"
    picture: "icons/star"
    pictureSize: 220
    stageColor: Theme.orange
    spacing: 20

    Lesson {
        icon: "icons/lock"
        text: "Goons and items stop at levels 10, 30 and 60 until they earn another star."
    }

    Lesson {
        icon: "cards/goon-uncommon"
        text: "A star costs torches and duplicate cards of the same rarity. Safes are full of them."
    }

    Lesson {
        icon: "icons/finger"
        text: "Hold the button until it is full."
    }

    GameButton { objectName: "confirmButton"; text: "GOT IT" }
}
