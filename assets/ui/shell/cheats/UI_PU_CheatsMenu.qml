import QtQuick
import Kit
import "../../progression/missions"
import "../../tutorial/panels"

Popup {
    Script.name: "InGameCheatsMenu"
    title: "UNDER THE COUNTER"
    color: Theme.purple
    closeName: "closeButton"

    component Cheat: GameButton {
        width: 248
        height: 116
        size: 44
        iconSize: 84
        color: Theme.blue
    }

    // Adds the typed amount of what its icon shows.
    component Adder: Cheat {
        size: 64
        text: "+"
    }

    InputField {
        objectName: "amountInput"
        width: 784
        placeholder: "How much?"
        text: "1000"
    }

    Grid {
        columns: 3
        spacing: 20

        Adder { objectName: "addCash"; icon: "icons/cash" }
        Adder { objectName: "addTorches"; icon: "icons/torch" }
        Adder { objectName: "addDiamonds"; icon: "icons/diamond" }
        Adder { objectName: "addBatteries"; icon: "consumables/recharge" }
        Adder { objectName: "addBailOut"; icon: "consumables/bailout" }
        Adder { objectName: "addBuildingUp"; icon: "consumables/building-resume" }

        Repeater {
            model: 3

            Cheat {
                required property int index

                objectName: "solveMission"
                color: Theme.gold
                text: "SOLVE " + (index + 1)
            }
        }

        Cheat { objectName: "raiseSublevel"; color: Theme.gold; text: "+1 STEP" }
        Cheat { objectName: "giveAllGoons"; text: "ALL"; icon: "icons/goons" }
        Cheat { objectName: "giveAllItems"; text: "ALL"; icon: "icons/bat" }
    }

    TutorialMissionsSwitch { width: 784; height: 116; size: 44 }

    // The tutorial's side panels, which none of its steps opens.
    Row {
        spacing: 20

        Cheat { objectName: "showStory"; width: 382; color: Theme.gold; text: "STORY" }
        Cheat { objectName: "showQuickTip"; width: 382; color: Theme.gold; text: "QUICK TIP" }
    }

    SkipTutorialButton { width: 784; height: 116; size: 44 }
    GameButton { objectName: "finishLevel"; width: 784; text: "FINISH THE CITY" }
}
