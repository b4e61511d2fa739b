import QtQuick
import Kit
import "../../shell/popups"
import "../../shop/adverts"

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
            WatchAdButton {
                objectName: "watchAdToRenameButton"
                Script.name: "WatchAdToRename"
                width: 460
            }

            GameButton {
                objectName: "renameGoonButton"
                width: 290
                caption: "RENAME"
                icon: "icons/diamond"
                text: "3"
            }
        }
    }
}
