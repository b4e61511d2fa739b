import QtQuick
import Kit
import "../../progression/profile"

// It stands high, to leave room for the manager's words and for the keyboard.
Blur {
    component Caption: BodyText {
        width: 760
        size: 32
    }

    Script.name: "PlayButton"

    Popup {
        title: "WHO'S THE BOSS?"
        offset: -200
        spacing: 18

        Caption { text: "Your name" }

        InputField {
            objectName: "usernameText"
            width: 784
            icon: "icons/profile"
            placeholder: "Something to chant"
        }

        Caption { text: "Your country" }

        CountryDropdown { width: 784 }

        Caption { text: "Promo code, if you know a bloke" }

        InputField {
            objectName: "promoCodeText"
            width: 784
            icon: "icons/gift"
            placeholder: "Optional"
        }

        Item {
            width: 784
            height: 56

            FormNotice { objectName: "wrongLengthText"; color: Theme.brown; text: "A name has 3 to 20 characters." }
            FormNotice { objectName: "takenText"; text: "That name is taken. Try another." }
            FormNotice { objectName: "wrongCharactersText"; text: "A name can't have any of . # $ [ ] /" }
            FormNotice { objectName: "notCheckedText"; text: "We couldn't check that name. Try again." }
            FormNotice { objectName: "invalidCodeText"; text: "That promo code doesn't exist." }
        }

        GameButton {
            objectName: "playButton"
            width: 440
            text: "PLAY"
        }

        Paragraph {
            Script.name: "TMPLink"
            size: Theme.captionSize
            text: `<link=termsOfServiceUrl><color=${Theme.navy}>Terms of Service</color></link>  •  `
                + `<link=privacyPolicyUrl><color=${Theme.navy}>Privacy Policy</color></link>`
        }
    }
}
