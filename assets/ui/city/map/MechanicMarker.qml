import QtQuick
import Kit

Item {
    id: root

    property bool locked: false

    MapPin {
        Script.name: "MapMarker"
        scale: 0.8
        icon: root.locked ? "icons/lock" : "icons/meld"
        ringColor: root.locked ? Theme.steel : Theme.blue
    }
}
