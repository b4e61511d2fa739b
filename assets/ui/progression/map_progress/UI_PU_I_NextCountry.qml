import QtQuick
import Kit

WelcomePopup {
    title: "NEW COUNTRY"
    picture: "icons/globe"
    stageColor: Theme.orange
    text: "Every stadium in the land is yours. Time for an away trip! You start with fresh "
        + "businesses, and your whole crew comes along."

    WelcomeGift { icon: "safes/diamond" }
    WelcomeGift { icon: "consumables/goonabolic" }
}
