import QtQuick
import Kit
import "../panel"

StaffMenu {
    objectName: "CityManScreen"
    Script.name: "ContextUpdater CityManScreenScript"
    color: Theme.purple
    icon: "icons/crown"
    titleName: "caption"
    closeName: "cityManCloseButton"
    emptyText: "ONLY MANAGERS CAN RUN A CITY. OPEN SAFES TO FIND ONE"

    CityManListHolder {
        objectName: "cityManPanel"
        current: true
    }
}
