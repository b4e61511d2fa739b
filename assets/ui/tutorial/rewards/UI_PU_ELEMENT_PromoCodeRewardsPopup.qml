import QtQuick
import Kit
import "../../goons/cards"

Popup {
    component Gift: Sprite {
        property alias text: amount.text

        width: 170

        Badge {
            id: amount

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.bottom
            anchors.verticalCenterOffset: -12
            color: Theme.navy
            text: "X2"
        }
    }

    Script.name: "PopUpPanelScript PromoCodeRewardPopup"
    title: "YOU KNOW A BLOKE"
    festive: true
    closeName: "closeButton"

    Paragraph { text: "Your code checks out. Three goons report for duty, and they didn't come empty-handed." }

    HStack {
        spacing: 32

        GoonCard { width: 232 }
        GoonCard { width: 232 }
        GoonCard { width: 232 }
    }

    Well {
        width: 784
        height: 230

        HStack {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -8
            spacing: 16

            Gift { sprite: "safes/silver"; text: "X3" }
            Gift { sprite: "consumables/bailout" }
            Gift { sprite: "consumables/recharge" }
            Gift { sprite: "consumables/building-resume" }
        }
    }

    GameButton {
        objectName: "confirmButton"
        width: 440
        text: "LOVELY"
    }
}
