import QtQuick
import Kit

WorkerRow {
    id: root

    property string bonus
    property string goodEvents
    property string badEvents

    Script.name: "SingleGoonPanelScript"
    vacancyText: "ASSIGN A GOON"

    Stat {
        width: 222
        height: 108
        icon: "icons/cash"
        caption: "Cash"
        text: root.vacant ? "-" : root.bonus
    }

    Stat {
        width: 259
        height: 108
        icon: "icons/arrow-up"
        caption: "Good luck"
        text: root.vacant ? "-" : root.goodEvents
    }

    Stat {
        width: 259
        height: 108
        icon: "icons/siren"
        caption: "Bad luck"
        text: root.vacant ? "-" : root.badEvents
    }
}
