import QtQuick
import Kit

// A tab inside a screen. It deselects the other tabs that have the same named parent. The
// properties hold names of objects, and mean what they do on a BottomTab.
Tab {
    property var toOpen: []
    property var toClose: []
    property var closeOnSelect: []
    property string toSelect
    property string analyticsEventName

    Script.name: "BottomUIButtonScript"
}
