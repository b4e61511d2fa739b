import QtQuick
import Kit

Popup {
    Script.name: "PopUpPanelScript PveRewardPanelScript"
    titleName: "subLevelText"
    closeName: "closeButton"

    HStack {
        spacing: 22

        VStack {
            spacing: 22

            Label { size: 42; color: Theme.lilac; text: "BASE" }
            PveReward { objectName: "regularReward"; width: 280; height: 280; color: Theme.plum }
        }

        Sprite { width: 90; sprite: "icons/arrow-right" }

        VStack {
            spacing: 22

            Label { size: 50; color: Theme.gold; text: "BONUS" }
            PveReward { objectName: "bonusReward"; width: 340; height: 340; glowing: true }
        }
    }

    Paragraph { text: "Win this fight and the bonus reward is yours." }
    GameButton { objectName: "confirmButton"; width: 440; text: "OK" }
}
