import QtQuick
import Kit
import "../views"

// The page of the club form on which the emblem is put together.
Panel {
    property alias tone: stage.tone
    property alias nameLimit: nameField.characterLimit

    Script.name: "EmblemEditor"
    width: 1032
    height: 1372

    EmblemStage { id: stage; objectName: "editedEmblem"; x: 30; y: 30; width: 330; height: 330 }

    InputField {
        id: nameField

        objectName: "emblemNameField"
        x: 380
        y: 30
        width: 574
        height: 92
        placeholder: "Club name"
    }

    GameButton {
        objectName: "randomButton"
        Script.name: "DefaultClickOnClick"
        x: 380
        y: 136
        width: 574
        height: 104
        color: Theme.blue
        icon: "icons/dice"
        text: "RANDOM"
    }

    GameButton {
        objectName: "emblemDoneButton"
        Script.name: "DefaultClickOnClick"
        x: 380
        y: 252
        width: 574
        height: 110
        text: "DONE"
    }

    VStack {
        x: 30
        y: 370
        spacing: 6

        EmblemChoices { objectName: "shieldPicker"; title: "Shield" }
        EmblemChoices { objectName: "symbolPicker"; title: "Symbol" }
        EmblemChoices { objectName: "flagSchemePicker"; title: "Flag"; count: 6 }
    }

    EmblemColors { x: 30; y: 894 }
}
