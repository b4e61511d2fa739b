pragma ComponentBehavior: Bound
import QtQuick
import Kit

// Its `rewards` are the safes' pictures.
LadderPanel {
    id: root

    readonly property var metals: ({
        "safes/bronze": Theme.shaded(Theme.orange, 0.2),
        "safes/silver": Theme.lit(Theme.steel, 0.3),
        "safes/gold": Theme.gold
    })

    objectName: "DailySafes"
    Script.name: "DailySafesManager"
    title: "FREE DAILY SAFES"
    height: 466

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 26

        Repeater {
            model: root.rewards

            LadderStep {
                required property int index
                required property string modelData

                width: 924 / root.rewards.length
                taken: index < root.step
                next: index === root.step
                sprite: modelData
                tone: taken ? Theme.green : root.metals[modelData] ?? Theme.gold
            }
        }
    }
}
