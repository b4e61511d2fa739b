import QtQuick
import Kit
import "../panel"

WorkerRow {
    id: root

    property string bonus

    Script.name: "CityManListHolderScript"

    Stat {
        width: 764
        height: 108
        icon: "icons/collect-all"
        caption: "Collects the whole city's cash, and adds"
        text: root.vacant ? "A BONUS" : root.bonus
    }
}
