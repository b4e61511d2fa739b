import QtQuick
import Kit

// The title of a shelf, between two rules. Naming `timerName` adds a clock at its right.
Item {
    id: root

    property alias text: title.text
    property string timerName

    width: 1032
    height: 68

    Repeater {
        model: 2

        // The rules read this file's ids, which the linter cannot follow into a delegate.
        // qmllint disable unqualified
        Rectangle {
            required property int index

            x: index * (parent.width - width)
            anchors.verticalCenter: parent.verticalCenter
            width: (parent.width - title.width) / 2 - 24
            height: 8
            radius: 4
            color: Theme.gold
        }
        // qmllint enable unqualified
    }

    Label {
        id: title

        anchors.centerIn: parent
        size: 46
    }

    Loader {
        anchors.right: parent.right
        active: root.timerName !== ""
        // The loaded part reads this file's ids, which the linter cannot follow there.
        // qmllint disable unqualified
        sourceComponent: CurrencyPill {
            width: 290
            icon: "icons/clock"
            size: 34
            textName: root.timerName
        }
        // qmllint enable unqualified
    }
}
