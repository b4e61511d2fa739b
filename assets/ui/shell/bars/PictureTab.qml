import QtQuick
import Kit

// A ScreenTab for a menu's title bar, with a picture above its title.
ScreenTab {
    id: tab

    property string title
    property string picture

    width: 200
    height: 140

    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        y: tab.selected ? -14 : 0
        width: tab.selected ? 104 : 88
        sprite: tab.picture
    }

    Label {
        x: 10
        y: 88
        width: parent.width - 2 * x
        size: 32
        text: tab.title
        color: tab.textColor
    }
}
