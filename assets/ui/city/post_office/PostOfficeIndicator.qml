import QtQuick
import Kit
import "../map"

Item {
    visible: false

    MapPin {
        Script.name: "MapMarker"
        icon: "icons/free-diamonds"
        ringColor: Theme.red
        text: "FREE"
        captionColor: Theme.red
    }
}
