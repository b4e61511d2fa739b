import QtQuick
import Kit

// An offer's two deals side by side: its first reward, and the rest.
Item {
    id: root

    property int discountPercentage: 0
    property color color: Theme.blue

    width: 1032
    height: 544

    Panel {
        anchors.fill: parent
        color: root.color

        HStack {
            anchors.centerIn: parent

            DealView { objectName: "firstDeal"; width: 270 }
            DealView { objectName: "otherDeal"; width: 640 }
        }
    }

    DiscountBadge { percentage: root.discountPercentage }
}
