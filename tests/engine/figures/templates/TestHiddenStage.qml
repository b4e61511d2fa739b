import QtQuick
import Kit3D

// A stage that starts hidden, as one in a menu that has not been opened.
Item {
    objectName: "holder"
    visible: false

    TestStage {}
}
