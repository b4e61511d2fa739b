import QtQuick
import Kit
import "../shell/bars"
import "../tutorial/context"
import "currency"
import "offers"
import "safes"
import "store"

// The shop and its five tabs.
Menu {
    objectName: "ShopMenu"
    Script.name: "SafeManager ContextUpdater"
    visible: false
    headerHeight: 200
    header: HStack {
        objectName: "shopTabs"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 16
        spacing: 10

        PictureTab {
            objectName: "storeButton"
            title: "STORE"
            picture: "icons/shop"
            toOpen: ["storePage"]
        }

        PictureTab {
            objectName: "safesButton"
            title: "HIDEOUT"
            picture: "safes/gold"
            toOpen: ["hideoutPage"]

            Cue { objectName: "safesIndicator" }
        }

        PictureTab {
            objectName: "specialOffersButton"
            title: "OFFERS"
            picture: "icons/gift"
            toOpen: ["offersPage"]

            Cue { objectName: "specialOffersIndicator" }
        }

        PictureTab {
            objectName: "currencyButton"
            title: "CURRENCY"
            picture: "piles/cash-2"
            toOpen: ["currencyPage"]
        }

        PictureTab {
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

    TutorialContextMarker { context: "Shop" }
}
