import QtQuick
import Kit

// Hides a page until what it shows has arrived.
Backdrop {
    objectName: "loadingScreen"
    visible: false

    Blocker {}
    Spinner { anchors.centerIn: parent }
}
