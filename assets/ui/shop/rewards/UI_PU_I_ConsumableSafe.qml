pragma ComponentBehavior: Bound
import QtQuick
import Kit

RewardScreen {
    id: root

    // Of { icon, name, count }.
    property var rows: []

    Script.name: "PopUpPanelScript ConsumableSafeRewardsHolder"
    panelHeight: rows.length <= 3 ? 765 : rows.length <= 6 ? 1050 : 1415

    Label {
        y: 44
        width: parent.width
        size: Theme.headingSize
        text: "SENT TO YOUR HIDEOUT"
    }

    CloseButton {
        objectName: "closeButton"
        x: parent.width - width + 30
        y: -40
    }

    Grid {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 22
        columns: 3
        spacing: 14

        Repeater {
            model: root.rows

            Well {
                id: cell

                required property int index
                required property var modelData

                width: 296
                height: root.rows.length > 9 ? 274 : 360
                scale: root.pop(0.3 + 0.025 * index, 0.72 + 0.025 * index)
                opacity: scale

                Sprite {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 14
                    width: parent.height - 96
                    sprite: cell.modelData.icon
                }

                Label {
                    x: 12
                    y: 20
                    size: 56
                    color: Theme.lime
                    text: cell.modelData.count
                }

                Label {
                    x: 8
                    y: parent.height - 76
                    width: parent.width - 2 * x
                    height: 68
                    size: 30
                    wrap: true
                    text: cell.modelData.name
                }
            }
        }
    }
}
