import QtQuick
import Kit

Popup {
    Script.name: "TutorialStoryPopUpPanel"
    visible: false
    title: "A WORD, BOSS"

    Sprite {
        Script.name: "StoryPortraitImage"
        width: 260
    }

    Paragraph { objectName: "textStory" }
    GameButton { objectName: "nextStoryButton"; text: "NEXT" }
}
