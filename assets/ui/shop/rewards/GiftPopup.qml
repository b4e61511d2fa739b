import QtQuick
import Kit

// A present with a fixed content, which its only button pays.
Popup {
    id: root

    property string reward: "Diamonds"
    property string amount
    property string text

    Script.name: "PopUpPanelScript"
    festive: true
    title: "A WELCOME GIFT"

    Label { size: 72; color: Theme.lime; text: root.amount }
    Paragraph { text: root.text }

    GameButton {
        property string reward: root.reward

        objectName: "confirmButton"
        Script.name: "ClaimRewardButton"
        width: 440
        text: "CLAIM"
    }
}
