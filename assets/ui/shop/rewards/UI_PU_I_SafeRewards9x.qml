import QtQuick
import Kit

RewardScreen {
    id: root

    Script.name: "PopUpPanelScript NineSafeRewardsHolder"
    panelHeight: Math.min(height - 420, list.contentLength + 270)

    ScrollView {
        id: list

        anchors.fill: parent
        anchors.topMargin: 6
        anchors.bottomMargin: 196
        padding: 28
        spacing: 24

        VStack {
            objectName: "goonsSection"
            spacing: 8

            Label { size: 48; text: "GOONS" }
            Grid { objectName: "GoonsContainer"; columns: 4; spacing: 4 }
        }

        VStack {
            objectName: "itemsSection"
            spacing: 8

            Label { size: 48; text: "GEAR" }
            Grid { objectName: "ItemsContainer"; columns: 4; spacing: 4 }
        }
    }

    RewardSlot {
        objectName: "TorchesSlot"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 186
        width: 900
        height: 120

        Well { anchors.fill: parent }

        CurrencyPill {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 3
            width: 340
            height: 84
            icon: "icons/torch"
            color: Theme.lime
            textName: "torchesText"
        }
    }
}
