import QtQuick
import Kit
import "../core/loading"

// The scene that loads the game. Its view goes when the player enters; the rest stays on top of the
// game, unseen until it has something to say.
Item {
    anchors.fill: parent
    z: 100
    Script.name: "LoadManager"

    LoadingScreenView {}

    Blur {
        objectName: "maintenancePopUp"
        visible: false

        Popup {
            title: "MAINTENANCE"
            color: Theme.orange
            picture: "popups/maintenance"

            Paragraph { text: "The groundsmen are relaying the pitch. Your town is safe: try again in a little while." }
            GameButton { objectName: "retryButton"; text: "TRY AGAIN" }
        }
    }

    Blur {
        objectName: "updatePopUp"
        visible: false

        Popup {
            title: "TIME TO UPDATE"
            picture: "popups/update"

            Paragraph { text: "A new version of Torchtown is out, and this one can't play any more. Your town will be waiting." }
            GameButton { Script.name: "UpdateAppButton"; text: "UPDATE" }
        }
    }

    Blur {
        objectName: "bannedPopup"
        visible: false

        Popup {
            title: "RED CARD"
            color: Theme.red
            stageColor: Theme.plum
            picture: "icons/shut-down"
            pictureSize: 240

            Paragraph { text: "This account has been banned for breaking the rules of the game." }
            GameButton { objectName: "quitButton"; color: Theme.red; text: "QUIT" }
        }
    }

    Blur {
        objectName: "townTakenPopUp"
        visible: false

        Popup {
            title: "SUBBED OFF"
            picture: "icons/swap"
            pictureSize: 240

            Paragraph { text: "Your town was opened on another device. Play on here, and that one goes to the bench." }
            GameButton { objectName: "playHereButton"; text: "PLAY HERE" }
        }
    }

    Blur {
        objectName: "accountGonePopUp"
        visible: false

        Popup {
            title: "FULL TIME"
            color: Theme.red
            stageColor: Theme.plum
            picture: "icons/trash"
            pictureSize: 220

            Paragraph { text: "This account was deleted on another device, and your town went with it." }
            Paragraph { text: "Sign in to start a new one." }
            GameButton { objectName: "toSignInButton"; text: "SIGN IN" }
        }
    }

    ConnectionChecker {}
}
