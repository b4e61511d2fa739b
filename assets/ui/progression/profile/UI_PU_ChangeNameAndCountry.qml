import QtQuick
import Kit

Popup {
    Script.name: "PopUpPanelScript ChangeCountryScript"
    title: "NEW IDENTITY"
    closeName: "closeButton"
    spacing: 20
    offset: -160

    Paragraph { text: "Change your name, your country, or both for one price." }

    InputField {
        objectName: "usernameInputField"
        width: 784
        icon: "icons/edit"
        placeholder: "Your name"
        characterLimit: 30
    }

    CountryDropdown { width: 784 }

    Item {
        width: 784
        height: 48

        FormNotice { objectName: "takenText"; text: "Somebody already goes by that name." }
        FormNotice { objectName: "wrongLengthText"; text: "A name has 3 to 20 characters." }
        FormNotice { objectName: "wrongCharactersText"; text: "A name can't have any of . # $ [ ] /" }
        FormNotice { objectName: "notCheckedText"; text: "We couldn't check that name. Try again." }
        FormNotice { objectName: "noDiamondsText"; text: "You don't have enough diamonds." }
    }

    GameButton {
        objectName: "confirmButton"
        Script.name: "DefaultClickOnClick"
        width: 440
        caption: "CHANGE"
        icon: "icons/diamond"
    }
}
