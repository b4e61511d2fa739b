import QtQuick
import Kit

// News from a building. Children follow the building's name and the story.
Popup {
    id: root

    property alias story: storyText.text
    property bool bad: false
    // When news piles up, the latest is read first.
    readonly property bool isLatest: !parent || parent.children[parent.children.length - 1] === root

    Script.name: "PopUpPanelScript"
    color: bad ? Theme.red : Theme.navy
    stageColor: bad ? Theme.plum : Theme.blue
    closeName: "closeButton"
    spacing: 26
    opacity: isLatest ? 1 : 0
    enabled: isLatest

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
