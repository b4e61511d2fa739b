import QtQuick
import Kit
import "../../tutorial/context"

StaffMenu {
    objectName: "GoonPicker"
    Script.name: "ContextUpdater GoonsPanelScript"
    icon: "icons/add-goon"
    titleName: "buildingNameText"
    closeName: "assignAGoonCloseButton"
    emptyText: "OPEN SAFES TO FIND GOONS"

    SingleGoonPanel {
        objectName: "topAssignedGoon"
        current: true
    }

    TutorialContextMarker { context: "AssignGoonPanel" }
}
