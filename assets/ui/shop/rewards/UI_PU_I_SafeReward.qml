pragma ComponentBehavior: Bound
import QtQuick
import Kit

RewardScreen {
    id: root

    property int rarity: 0
    property bool moreToCome: false
    property string prizeName
    // Empty for a duplicate.
    property string numCards
    property bool isItem: false

    Script.name: "PopUpPanelScript SingleSafeRewardHolder"
    light: Theme.lit(Theme.rarities[rarity].frame, 0.5)
    safeOffset: -255
    safeSize: 560
    panelHeight: numCards ? 580 : 470
    buttonText: moreToCome ? "NEXT" : "COLLECT"
    stage: Item {
        anchors.centerIn: parent

        // It leaps out of the safe, and then hangs in the air.
        Item {
            id: prize

            readonly property real out: root.pop(0.15, 0.75)
            property real drift

            x: -470 + 520 * out
            y: -310 + 12 * Math.sin(drift)
            width: 410
            height: 600
            scale: out
            rotation: -50 + 56 * out + Math.cos(drift)

            NumberAnimation on drift {
                from: 0
                to: 2 * Math.PI
                duration: 3600
                loops: Animation.Infinite
            }

            Item { objectName: "prizeHolder"; anchors.fill: parent }
            Sprite { objectName: "duplicateCard"; anchors.centerIn: parent; width: 600 }

            Badge {
                x: parent.width - 70
                y: parent.height - 60
                height: 70
                visible: text !== ""
                color: Theme.navy
                text: root.numCards
            }
        }

        Repeater {
            model: [[-40, -330, 90], [440, -400, 64], [-440, -320, 64], [-70, 310, 60], [-210, -370, 44]]

            Sprite {
                required property int index
                required property var modelData

                x: modelData[0]
                y: modelData[1]
                width: modelData[2]
                scale: prize.out * (0.75 + 0.25 * Math.sin(3 * prize.drift + 2 * index))
                sprite: "icons/sparkle"
            }
        }
    }

    VStack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 44
        spacing: 22

        Label { objectName: "nameText"; width: 900; size: 68 }

        Paragraph {
            width: 900
            size: 30
            text: !root.numCards ? `Another ${root.prizeName}! Duplicate cards pay for stars.`
                  : root.isItem ? "New gear, and waiting under GEAR in the GOONS tab."
                                : "New to the firm, and waiting in the GOONS tab."
        }

        // A duplicate has no stats of its own: it only pays torches.
        Grid {
            columns: root.numCards ? 3 : 1
            spacing: 14

            Stat { width: 296; icon: "icons/damage"; caption: "Damage"; textName: "dmgText"; visible: root.numCards !== "" }
            Stat { width: 296; icon: "icons/armor"; caption: "Armor"; textName: "armText"; visible: root.numCards !== "" }
            Stat { width: 296; icon: "icons/health"; caption: "Health"; textName: "hltText"; visible: root.numCards !== "" }
            Stat { width: 296; icon: "icons/critical"; caption: "Critical"; textName: "crtText"; visible: root.numCards !== "" }
            Stat { width: 296; icon: "icons/cash"; caption: "Cash bonus"; textName: "cashText"; visible: root.numCards !== "" }

            Item {
                width: 296
                height: 116

                CurrencyPill {
                    anchors.centerIn: parent
                    width: 280
                    height: 84
                    icon: "icons/torch"
                    color: Theme.lime
                    textName: "torchesText"
                }
            }
        }
    }
}
