import QtQuick
import Kit

Popup {
    component Factor: Tile {
        id: factor

        property string icon
        property string text
        property bool done: false

        objectName: "factor"
        width: 860
        height: 160
        color: done ? Theme.lit(Theme.green, 0.7) : Theme.white

        Sprite {
            anchors.verticalCenter: parent.verticalCenter
            x: 20
            width: 104
            sprite: factor.icon
        }

        BodyText {
            anchors.verticalCenter: parent.verticalCenter
            x: 146
            width: 400
            size: Theme.bodySize
            wrap: true
            text: factor.text
        }

        Sprite {
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width - width - 22
            width: 72
            sprite: factor.done ? "icons/check" : "icons/cross"
        }

        GameButton {
            objectName: "takeMeThereButton"
            anchors.verticalCenter: parent.verticalCenter
            x: 570
            width: 160
            height: 96
            color: Theme.gold
            text: "GO"
        }
    }

    Script.name: "PopUpPanelScript ManagementQualityView"
    title: "MANAGEMENT"
    closeName: "closeButton"
    panelWidth: 980
    spacing: 20

    Factor {
        icon: "icons/add-goon"
        text: "No goon idles while a business stands empty"
    }

    Factor {
        icon: "icons/chest"
        text: "No item lies spare while a goon goes without"
    }

    Factor {
        icon: "icons/crown"
        text: "Every city that can have a manager has one"
    }

    Factor {
        icon: "icons/defense"
        text: "Your defense team is standing guard"
    }

    GameButton {
        objectName: "confirmButton"
        width: 440
        text: "OK"
    }
}
