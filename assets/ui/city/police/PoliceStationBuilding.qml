import QtQuick
import Kit
import "../map"

MapBuilding {
    Script.name: "PoliceStationBuilding"
    icon: "icons/siren"
}
