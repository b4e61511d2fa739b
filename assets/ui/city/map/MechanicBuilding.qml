import QtQuick
import Kit

MapBuilding {
    Script.name: "MechanicBuilding"
    icon: "icons/wrench"
}
