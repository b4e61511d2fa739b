import QtQuick
import Kit

Item {
    objectName: "menu"
    Script.name: "LaterMenu"
    visible: false

    Item { objectName: "inside" }
}
