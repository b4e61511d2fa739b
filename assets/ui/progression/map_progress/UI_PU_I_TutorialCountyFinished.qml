import QtQuick
import Kit

WelcomePopup {
    title: "WARM-UP OVER"
    picture: "icons/trophy"
    text: "You know the ropes, boss. The real season starts here, with a clean slate."
    confirmText: "KICK OFF!"
}
