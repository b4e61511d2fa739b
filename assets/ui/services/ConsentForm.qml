import QtQuick
import Kit

SystemPopup {
    Script.name: "QuestionSheet"
    title: "YOUR PRIVACY"
    picture: "icons/advert"
    pictureSize: 240

    Paragraph {
        text: "Adverts in Torchtown earn you rewards, and only play when you ask for one."
    }

    Paragraph {
        color: Theme.ink
        text: "May we use how you play to choose the adverts that you see?"
    }

    Paragraph {
        size: 30
        text: "Notes on how you play stay on this device. You get the same rewards either way."
    }

    HStack {
        GameButton {
            objectName: "noButton"
            width: 376
            color: Theme.blue
            size: 48
            text: "NO THANKS"
        }

        GameButton {
            objectName: "yesButton"
            width: 376
            size: 48
            text: "I AGREE"
        }
    }
}
