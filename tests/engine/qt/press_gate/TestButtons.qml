import QtQuick
import Kit

Item {
    anchors.fill: parent

    TapArea { objectName: "buy"; x: 100; y: 100; width: 400; height: 140 }
    TapArea { objectName: "claim"; x: 100; y: 400; width: 400; height: 140; interactable: false }

    Item {
        objectName: "shelf"
        anchors.fill: parent
        visible: false

        TapArea { objectName: "take"; x: 100; y: 700; width: 400; height: 140 }
    }

    Item {
        objectName: "next"
        anchors.fill: parent
        visible: false

        Blocker {}
        TapArea { objectName: "open"; x: 100; y: 100; width: 400; height: 140 }
    }
}
