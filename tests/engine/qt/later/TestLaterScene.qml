import QtQuick
import Kit

Item {
    anchors.fill: parent

    Item { objectName: "front" }
    Later { address: "TestLaterMenu" }
    Item { objectName: "middle" }
    Later { address: "TestLaterShop" }
    Later { address: "TestLaterMenu" }
    Item { objectName: "back" }
}
