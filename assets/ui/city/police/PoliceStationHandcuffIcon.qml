import QtQuick
import Kit
import "../map"

Item {
    id: root

    property int count

    visible: false

    MapPin {
        Script.name: "MapMarker"
        icon: "icons/handcuffs"
        ringColor: Theme.blue
        text: root.count
        captionColor: Theme.red
    }
}
