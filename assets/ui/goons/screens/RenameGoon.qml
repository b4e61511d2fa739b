import QtQuick
import Kit
import "../../shell/popups"

ScenePopup {
    objectName: "RenameGoon"
    Script.name: "ClosePopUpButtonScript GoonRenamePopUpScript"
    closedBy: ["renameGoonCloseButton"]

    Popup {
        objectName: "renameGoonPanel"
        title: "RENAME GOON"
        closeName: "renameGoonCloseButton"
        offset: -200

        InputField {
            objectName: "goonNameInput"
            placeholder: "What do they call this one?"
            icon: "icons/edit"
            characterLimit: 24
        }

        HStack {
            GameButton {
                objectName: "renameGoonButton"
                width: 340
                caption: "RENAME"
                icon: "icons/diamond"
                text: "3"
            }
        }
    }
}
