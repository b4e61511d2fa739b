import QtQuick
import Kit

// Opens over whatever scene is showing, so it brings its own blur.
Blur {
    Script.name: "PopUpPanelScript"
    z: 20

    Popup {
        title: "THE SMALL PRINT"
        picture: "icons/mission"
        pictureSize: 220

        Paragraph { objectName: "timer"; text: "Please read our terms of service and privacy policy." }

        HStack {
            spacing: 24

            LinkButton { objectName: "termsButton"; text: "TERMS OF SERVICE" }
            LinkButton { objectName: "privacyButton"; text: "PRIVACY POLICY" }
        }

        GameButton { objectName: "confirmButton"; text: "ACCEPT" }
    }

    component LinkButton: GameButton {
        width: 380
        height: 96
        size: 32
        color: Theme.blue
    }
}
