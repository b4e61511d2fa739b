import QtQuick
import Kit

Panel {
    Script.name: "TutorialQuickTipPanel"
    width: 920
    height: 520
    visible: false
    color: Theme.blue
    title: "QUICK TIP"

    VStack {
        anchors.centerIn: parent

        Paragraph { objectName: "description1"; color: Theme.ink }
        Paragraph { objectName: "description2" }
        GameButton { objectName: "closeTipButton"; text: "GOT IT" }
    }
}
