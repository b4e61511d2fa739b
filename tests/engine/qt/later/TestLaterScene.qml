import QtQuick
import Kit

Item {
    anchors.fill: parent

    Item { objectName: "front" }
    Later { address: "TestLaterMenu" }
    Item {
        objectName: "middle"

        readonly property Item container: box

        Item { id: box }
    }
    Later { address: "TestLaterShop" }
    Later { address: "TestLaterMenu" }
    Item { objectName: "back" }
}
