import QtQuick
import Kit

Popup {
    Script.name: "PopUpPanelScript"
    title: "DELETE ACCOUNT?"
    color: Theme.red
    stageColor: Theme.plum
    picture: "icons/trash"
    pictureSize: 220
    closeName: "closeButton"

    Paragraph { text: "Your town, your goons and all you have bought will be gone for good, and anyone can take your name. A club that you lead is disbanded." }
    Paragraph { color: Theme.red; text: "This cannot be undone. The game will close." }
    Paragraph {
        objectName: "failureText"
        visible: false
        text: "Your account could not be deleted. Try again."
    }
    GameButton { objectName: "confirmButton"; width: 620; color: Theme.red; text: "DELETE FOR GOOD" }
}
