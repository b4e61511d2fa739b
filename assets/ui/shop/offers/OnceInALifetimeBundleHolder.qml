import QtQuick
import Kit

Item {
    id: root

    property int discountPercentage: 0
    property string title
    property string message

    width: 1032
    height: stack.height + 230

    Panel {
        anchors.fill: parent
        color: Theme.purple
        headerHeight: 116
        title: root.title

        VStack {
            id: stack

            anchors.centerIn: parent

            Paragraph { visible: text !== ""; text: root.message }
            DealView { objectName: "deal"; width: 934; buttonHeight: 120 }
        }
    }

    DiscountBadge { percentage: root.discountPercentage }
}
