import QtQuick
import Kit

// A screen for filling a job: its child is the row of whoever holds it, above the candidates.
Menu {
    id: root

    default property alias holder: top.data
    property alias emptyText: hint.text

    topInset: 0
    bottomInset: 0
    visible: false

    content: [
        Item {
            id: top

            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            width: 1000
            height: 290
        },
        ScarfTrim {
            id: trim

            anchors.top: top.bottom
            anchors.topMargin: 22
            width: parent.width
        },
        ScrollView {
            objectName: "goonRows"
            anchors.top: trim.bottom
            anchors.bottom: parent.bottom
            width: parent.width
        },
        VStack {
            objectName: "noGoonsPanel"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 140
            spacing: 30

            Sprite {
                width: 300
                sprite: "safes/gold"
            }

            Label {
                id: hint

                width: 800
                wrap: true
                size: 46
            }
        }
    ]
}
