import QtQuick
import Kit
import "../parts"

// Hours of production for diamonds.
ShopPage {
    component Hours: Shelf {
        property bool torches: false
        property int hours
        property int price

        objectName: `Buy${torches ? "Torches" : "Cash"}${hours}Hours`
        Script.name: "BuyCurrencyButton"
        title: hours + " HOURS"
        tone: torches ? Theme.purple : Theme.blue
        amountIcon: torches ? "icons/torch" : "icons/cash"
        priceText: "<sprite=11>" + price
    }

    ShopHeading { text: "CASH IN ADVANCE" }

    Row {
        spacing: 18

        Hours { hours: 2; price: 30; sprite: "piles/cash-1" }
        Hours { hours: 4; price: 55; sprite: "piles/cash-2" }
        Hours { hours: 8; price: 100; sprite: "piles/cash-3" }
    }

    ShopHeading { text: "TORCHES IN ADVANCE" }

    Row {
        spacing: 18

        Hours { torches: true; hours: 2; price: 40; sprite: "piles/torches-1" }
        Hours { torches: true; hours: 4; price: 75; sprite: "piles/torches-2" }
        Hours { torches: true; hours: 8; price: 140; sprite: "piles/torches-3" }
    }
}
