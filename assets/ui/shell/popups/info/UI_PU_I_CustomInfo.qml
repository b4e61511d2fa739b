import QtQuick
import Kit

// The words come from the caller, often with bright highlights that need a dark ground.
Popup {
    id: root

    Script.name: "PopUpPanelScript"
    titleName: "cityName"
    closeName: "closeButton"
    picture: "avatars/story-speaker"
    pictureSize: 260

    Well {
        width: root.contentWidth
        height: body.height + 64
        floorColor: Theme.night

        Paragraph {
            id: body

            objectName: "buildingName"
            anchors.centerIn: parent
            width: parent.width - 48
            color: Theme.cream
        }
    }

    GameButton {
        objectName: "confirmButton"
        width: 440
        text: "OK"
    }
}
