import QtQuick
import Kit

WelcomePopup {
    title: "NEW COUNTY"
    picture: "popups/victory"
    stageColor: Theme.purple
    text: "The whole county sings your name! Your cash and businesses stay behind; your goons, "
        + "gear, torches and diamonds come along."

    WelcomeGift { icon: "safes/gold" }
}
