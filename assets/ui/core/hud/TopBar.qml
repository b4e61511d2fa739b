import QtQuick
import Kit

// The player's picture and balances, on the navy bar along the top of the screen.
Item {
    objectName: "TopBar"
    width: parent.width
    height: Theme.topBarHeight

    Blocker {}

    // It reaches up behind a notch.
    Slab {
        x: -outline
        y: -200
        width: parent.width + 2 * outline
        height: parent.height - y - 4
        radius: 0
        color: Theme.navy
        glossy: false
    }

    ScarfTrim {
        anchors.bottom: parent.bottom
        width: parent.width
    }

    ProfileCorner {}
    Balances {}
}
