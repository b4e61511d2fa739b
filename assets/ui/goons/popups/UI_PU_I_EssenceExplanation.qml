import QtQuick
import Kit

Popup {
    Script.name: "PopUpPanelScript"
    title: "ESSENCE"
    picture: "consumables/goonabolic"
    pictureSize: 240
    stageColor: Theme.purple
    spacing: 20

    Lesson {
        icon: "ranks/essence-4"
        text: "Essence lifts a goon to the next rank: 20% more in every stat, and more levels."
    }

    Lesson {
        icon: "consumables/goonabolic"
        text: "It takes torches and one goonabolic. The goon's stars start again."
    }

    Lesson {
        icon: "icons/finger"
        text: "Hold the button until it is full."
    }

    GameButton { objectName: "confirmButton"; text: "GOT IT" }
}
