import QtQuick
import Kit

Item {
    objectName: "shop"
    Script.name: "LaterShop"
    width: 100

    Item { objectName: "counter" }

    Item {
        Repeater {
            model: 2

            Rectangle { width: parent.width / 2 }
        }
    }
}
