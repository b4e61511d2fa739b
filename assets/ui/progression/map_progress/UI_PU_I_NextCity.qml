import QtQuick
import Kit

WelcomePopup {
    title: "NEW CITY"
    text: "Word of your crew has spread. There are new businesses up the road, and the old ones "
        + "keep earning."

    WelcomeGift { icon: "safes/silver" }

    WelcomeGift {
        objectName: "cashRow"
        visible: false
        icon: "piles/cash-3"
        textName: "texts"
    }
}
