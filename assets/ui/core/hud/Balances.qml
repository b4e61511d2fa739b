import QtQuick
import Kit

// The player's cash, torches and diamonds, as they stand on the top bar.
Item {
    Script.name: "MoneyManager"
    anchors.right: parent.right
    width: 876

    CurrencyPill {
        y: 26
        width: 310
        height: 84
        icon: "icons/cash"
        iconName: "cashAttractor"
        textName: "totalCashText"

        Badge {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 34
            y: 76
            color: Theme.green
            size: 30
            textName: "cpsText"
        }
    }

    CurrencyPill {
        x: 324
        y: 34
        width: 272
        icon: "icons/torch"
        iconName: "torchAttractor"
        textName: "totalTorchesText"
        plusName: "moreTorchesButton"
    }

    CurrencyPill {
        x: 610
        y: 34
        width: 252
        icon: "icons/diamond"
        iconName: "diamondAttractor"
        textName: "totalDiamondsText"
        plusName: "moreDiamondsButton"
    }
}
