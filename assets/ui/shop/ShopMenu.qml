import QtQuick
import Kit
import "../shell/bars"
import "currency"
import "offers"
import "safes"
import "store"

// The shop and its five tabs.
Menu {
    component ShopTab: ScreenTab {
        id: tab

        property string title
        property string picture

        width: 200
        height: 140

        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            y: tab.selected ? -14 : 0
            width: tab.selected ? 104 : 88
            sprite: tab.picture
        }

        Label {
            x: 10
            y: 88
            width: parent.width - 2 * x
            size: 32
            text: tab.title
            color: tab.textColor
        }
    }

    objectName: "ShopMenu"
    Script.name: "SafeManager ContextUpdater"
    visible: false
    headerHeight: 200
    header: HStack {
        objectName: "shopTabs"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 16
        spacing: 10

        ShopTab {
            objectName: "storeButton"
            title: "STORE"
            picture: "icons/shop"
            toOpen: ["storePage"]
        }

        ShopTab {
            objectName: "safesButton"
            title: "HIDEOUT"
            picture: "safes/gold"
            toOpen: ["hideoutPage"]

            Cue { objectName: "safesIndicator" }
        }

        ShopTab {
            objectName: "specialOffersButton"
            title: "OFFERS"
            picture: "icons/gift"
            toOpen: ["offersPage"]

            Cue { objectName: "specialOffersIndicator" }
        }

        ShopTab {
            objectName: "currencyButton"
            title: "CURRENCY"
            picture: "piles/cash-2"
            toOpen: ["currencyPage"]
        }

        ShopTab {
            objectName: "diamondsButton"
            title: "DIAMONDS"
            picture: "icons/diamond"
            toOpen: ["diamondsPage"]
        }
    }

    StorePage { objectName: "storePage" }
    HideoutPage { objectName: "hideoutPage" }
    OffersPage { objectName: "offersPage" }
    CurrencyPage { objectName: "currencyPage" }
    DiamondsPage { objectName: "diamondsPage" }
}
