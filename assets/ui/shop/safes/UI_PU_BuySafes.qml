import QtQuick
import Kit

SafePopup {
    id: root

    // How many the player lacks of a batch; 0 when a whole one is offered.
    property int missing: 0

    GameButton { objectName: "confirmButton"; width: 680; color: Theme.blue }

    GameButton {
        objectName: "secondButton"
        width: 680
        color: Theme.gold

        Badge {
            anchors.right: parent.right
            anchors.rightMargin: -30
            y: -20
            rotation: 6
            size: 28
            text: root.missing > 0 ? `${root.missing} TO GO!` : "BEST DEAL!"
        }
    }
}
