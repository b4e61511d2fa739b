import QtQuick
import Kit
import "highlight"
import "panels"

// It lies beside the canvas, so that it can point into a fight too.
Item {
    objectName: "Tutorial"
    Script.name: "TutorialManager TutorialContextManager"
    anchors.fill: parent

    Item {
        objectName: "narrativeHolder"
        anchors.fill: parent
    }

    TutorialHighlight {}

    // Shown only when something asks for them; no step of the tutorial does.
    TutorialQuickTip {
        objectName: "quickTip"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 360
    }

    TutorialStoryPopUp { objectName: "storyPopUp" }
}
