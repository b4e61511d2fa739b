import QtQuick
import Kit

EventPopup {
    title: "CHEAP UPGRADES!"
    picture: "popups/upgrades-cheaper"
    story: "Your goon knows a builder who owes him one. For a few minutes every upgrade here comes with a discount."

    EventFigure {
        icon: "icons/level-up-building"
        textColor: Theme.lime
    }

    GameButton {
        objectName: "confirmButton"
        width: 440
        text: "GET BUILDING"
    }
}
