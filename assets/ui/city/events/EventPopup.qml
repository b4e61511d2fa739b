import QtQuick
import Kit

// News from a building. Children follow the building's name and the story.
Popup {
    property alias story: storyText.text
    property bool bad: false

    Script.name: "PopUpPanelScript"
    color: bad ? Theme.red : Theme.navy
    stageColor: bad ? Theme.plum : Theme.blue
    closeName: "closeButton"
    spacing: 26

    VStack {
        spacing: 14

        Label {
            objectName: "buildingName"
            width: 780
            size: 56
            color: Theme.gold
        }

        BodyText { objectName: "cityName" }
    }

    Paragraph {
        id: storyText
    }
}
