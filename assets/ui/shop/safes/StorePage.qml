import QtQuick
import Kit
import "../parts"

// Safes for diamonds.
ShopPage {
    ShopHeading { text: "GOONS AND GEAR" }

    Grid {
        columns: 2
        spacing: 16

        SafeShelf { safe: "BronzeSafe"; blurb: "Local lads and market gear." }
        SafeShelf { safe: "SilverSafe"; blurb: "Loyal fans and decent kit." }
        SafeShelf { safe: "GoldSafe"; blurb: "Hard cases, and now and then a legend." }
        SafeShelf { safe: "DiamondSafe"; blurb: "Your best chance of a legend." }
    }

    ShopHeading { text: "GEAR ONLY" }

    Row {
        spacing: 16

        SafeShelf { safe: "LesserItemSafe"; blurb: "Fell off the back of a van." }
        SafeShelf { safe: "GreaterItemSafe"; blurb: "Fell off the back of a limo." }
    }

    ShopHeading { text: "SUPPLIES" }

    Row {
        spacing: 16

        SafeShelf { safe: "LesserConsumableSafe"; blurb: "Bail-outs, resumes and batteries." }
        SafeShelf { safe: "GreaterConsumableSafe"; blurb: "The same, by the crate." }
    }
}
