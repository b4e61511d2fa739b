import QtQuick
import Kit

WelcomePopup {
    title: "CITY UNLOCKED"
    text: "Another corner of town is yours to take."
    confirmText: "CLAIM"
}
