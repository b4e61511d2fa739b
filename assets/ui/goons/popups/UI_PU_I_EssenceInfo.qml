import QtQuick
import Kit

Popup {
    Script.name: "PopUpPanelScript"
    title: "ESSENCE RANK"
    pictureName: "svgImages"
    pictureSize: 260
    stageColor: Theme.purple

    HStack {
        Sprite { objectName: "svgImages"; width: 84 }
        Label { objectName: "texts"; maxWidth: 540; size: 68; color: Theme.gold }
        Sprite { objectName: "svgImages"; width: 84 }
    }

    Badge { color: Theme.navy; size: 44; textName: "texts" }

    Paragraph {
        text: "At the last level of its rank a goon can take essence. Each rank adds 20% to its stats."
    }

    GameButton { objectName: "confirmButton"; text: "GOT IT" }
}
