import QtQuick

// Stands for the template `address` until it is made (engine/scene/later.h).
Item {
    Script.name: "Later"
    visible: false

    property string address
}
