import QtQuick
import Kit
import "highlight"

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
}
