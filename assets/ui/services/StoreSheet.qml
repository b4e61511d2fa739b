import QtQuick
import Kit

SystemPopup {
    id: root

    Script.name: "QuestionSheet"
    title: "SANDBOX STORE"
    picture: "icons/gift"
    pictureName: "productIcon"
    stageColor: Theme.purple

    Label {
        objectName: "productTitle"
        width: root.contentWidth
        size: Theme.headingSize
        text: "SACK OF DIAMONDS"
    }

    Label {
        objectName: "price"
        size: Theme.titleSize
        color: Theme.gold
        text: "$4.99"
    }

    Well {
        width: root.contentWidth
        height: 140

        Sprite {
            x: 28
            anchors.verticalCenter: parent.verticalCenter
            width: 84
            sprite: "icons/info"
        }

        BodyText {
            x: 136
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - Theme.margin
            wrap: true
            size: Theme.bodySize
            color: Theme.ink
            text: "This is a pretend purchase.\nNo money is taken."
        }
    }

    HStack {
        GameButton {
            objectName: "noButton"
            width: 376
            color: Theme.blue
            text: "CANCEL"
        }

        GameButton {
            objectName: "yesButton"
            width: 376
            text: "BUY"
        }
    }
}
