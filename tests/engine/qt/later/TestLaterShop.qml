import QtQuick
import Kit

Item {
    objectName: "shop"
    Script.name: "LaterShop"

    Item { objectName: "counter" }
}
