import QtQuick
import Kit

// Without a goon the row is a legend for those below it.
WorkerRow {
    id: root

    property string bonus
    property string goodEvents
    property string badEvents

    component Figure: Stat {
        id: figure

        property bool vacant
        property string heading
        property string value
        property string legend

        width: 268
        height: 108
        caption: vacant ? "" : heading
        text: vacant ? "" : value

        BodyText {
            anchors.fill: parent
            anchors.leftMargin: 100
            visible: figure.vacant
            text: figure.legend
        }
    }

    Script.name: "SingleGoonPanelScript"
    vacancyText: "BUILDING STATIONED  •  CITY STATIONED"

    Figure {
        width: 214
        vacant: root.vacant
        icon: root.vacant ? "" : "icons/cash"
        heading: "Cash"
        value: root.bonus

        BodyText {
            anchors.centerIn: parent
            visible: root.vacant
            text: "+ CASH % <sprite=5>"
        }
    }

    Figure {
        vacant: root.vacant
        icon: "icons/arrow-up"
        heading: "Good events"
        value: root.goodEvents
        legend: "+ GOOD \n EVENTS"
    }

    Figure {
        vacant: root.vacant
        icon: "icons/siren"
        heading: "Bad events"
        value: root.badEvents
        legend: "+ BAD \n EVENTS"
    }
}
