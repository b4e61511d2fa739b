import QtQuick
import Kit

// A full screen with a title bar. By default it leaves room for the top and bottom bars; children
// go in the area between its own bar and the bottom inset.
Item {
    id: root

    default property alias content: body.data
    readonly property Item container: body
    property alias header: bar.content
    readonly property bool fillsScreen: true

    property alias title: heading.text
    property alias icon: emblem.sprite
    property color color: Theme.red
    property alias tone: backdrop.tone
    property real topInset: Theme.topBarHeight
    property real bottomInset: Theme.bottomBarHeight
    property real headerHeight: title || titleName ? 170 : 0

    // Naming a part lets code find it. The close button is only there when it has a name.
    property string closeName
    property alias titleName: heading.objectName

    anchors.fill: parent

    Blocker {}

    Backdrop {
        id: backdrop
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.topMargin: root.topInset + root.headerHeight
        anchors.bottomMargin: root.bottomInset
    }

    Slab {
        id: bar

        x: -outline
        y: root.topInset - outline
        width: parent.width + 2 * outline
        height: root.headerHeight + outline
        visible: root.headerHeight > 0
        radius: 0
        color: root.color
        glossy: false

        Stripes {
            anchors.fill: parent
        }

        Sprite {
            id: emblem

            anchors.right: heading.left
            anchors.rightMargin: 16
            anchors.verticalCenter: heading.verticalCenter
            width: sprite ? 104 : 0
        }

        Label {
            id: heading

            anchors.centerIn: parent
            anchors.horizontalCenterOffset: emblem.width / 2
            anchors.verticalCenterOffset: 6
            maxWidth: 620
            size: 72
        }

        Loader {
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: heading.verticalCenter
            active: root.closeName !== ""
            // The loaded part reads this file's ids, which the linter cannot follow there.
            // qmllint disable unqualified
            sourceComponent: CloseButton {
                objectName: root.closeName
            }
            // qmllint enable unqualified
        }
    }
}
