import QtQuick
import Kit
import "../parts"

// Diamonds for real money.
ShopPage {
    component Pack: Shelf {
        property string product

        objectName: product
        Script.name: "IAPButton BuyDiamondsButton"
        tone: Theme.purple
        amountIcon: "icons/diamond"
        priceText: "BUY"
        priceColor: Theme.green
    }

    ShopHeading { text: "DIAMONDS" }

    Grid {
        columns: 3
        spacing: 18

        Pack { product: "diamonds_1" }
        Pack { product: "diamonds_2" }
        Pack { product: "diamonds_3" }
        Pack { product: "diamonds_4" }
        Pack { product: "diamonds_5" }
        Pack { product: "diamonds_6" }
    }
}
