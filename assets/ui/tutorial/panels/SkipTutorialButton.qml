import QtQuick
import Kit

GameButton {
    Script.name: "SkipTutorialButton"
    width: 520
    color: Theme.blue
    text: "SKIP TUTORIAL"

    Sprite {
        objectName: "skipping"
        x: parent.width - 56
        y: -24
        width: 80
        sprite: "icons/check"
    }
}
