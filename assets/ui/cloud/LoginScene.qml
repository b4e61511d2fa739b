import QtQuick
import Kit

// The first scene: the ways to sign in, under the logo and a corner of the town.
Item {
    id: scene

    anchors.fill: parent
    Script.name: "FirebaseAuthManager AppleManager"

    Backdrop { tone: Theme.purple }

    Rays {
        anchors.centerIn: logo
        anchors.verticalCenterOffset: 120
        width: 2000
        opacity: 0.5
    }

    LoginSkyline {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: form.top
    }

    Sprite {
        id: logo

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(20, (form.y - 900) / 2)
        width: 820
        height: 437
        sprite: "ui/logo"
    }

    Panel {
        id: form

        anchors.horizontalCenter: parent.horizontalCenter
        y: (scene.height + Theme.screenHeight) / 2 - height - 2 * Theme.margin
        width: 960
        height: choices.height + frameHeight + 80

        VStack {
            id: choices

            anchors.centerIn: parent
            spacing: 26

            GameButton {
                objectName: "guestButton"
                width: 800
                height: 160
                size: 62
                icon: "icons/play"
                text: "PLAY AS GUEST"
            }

            Paragraph {
                size: 32
                text: "Or use an account, and keep your town on any device."
                width: 820
            }

            InputField {
                objectName: "email"
                width: 800
                icon: "icons/mail"
                placeholder: "E-mail"
            }

            InputField {
                objectName: "password"
                width: 800
                icon: "icons/lock"
                placeholder: "Password (6 characters or more)"
                password: true
            }

            HStack {
                spacing: 24

                GameButton { objectName: "signInButton"; width: 388; height: 120; color: Theme.blue; text: "SIGN IN" }
                GameButton { objectName: "signUpButton"; width: 388; height: 120; color: Theme.gold; text: "SIGN UP" }
            }

            HStack {
                spacing: 24

                MailButton { objectName: "resetPasswordButton"; text: "RESET PASSWORD" }
                MailButton { objectName: "verificationButton"; text: "VERIFY E-MAIL" }
            }

            // Neither platform's sign-in is offered in this build.
            GameButton { objectName: "appleButton"; visible: false; text: "APPLE" }
            GameButton { objectName: "googleButton"; visible: false; text: "GOOGLE" }
        }
    }

    Item {
        objectName: "LoadingPanel"
        anchors.fill: parent

        // A player who is already signed in goes straight on, so the choices are never painted.
        Curtain {}

        Blocker {}
        Backdrop { tone: Theme.purple }

        VStack {
            anchors.centerIn: parent
            spacing: 60

            Sprite { width: 820; height: 437; sprite: "ui/logo" }
            Spinner {}
        }
    }

    ConnectionChecker {}

    component MailButton: GameButton {
        width: 388
        height: 88
        size: 32
        color: Theme.plum
    }
}
