import QtQuick
import Kit
import "../daily"
import "../parts"

// What the player owns: the day's free safes, safes to open and consumables to use.
ShopPage {
    component Safe: StockTile {
        Script.name: "SafeScript"
    }

    component Consumable: StockTile {
        // A ConsumableType.
        property int consumableType

        Script.name: "ConsumableHolder"
    }

    DailySafes {}

    ShopHeading { text: "YOUR SAFES" }

    // In the order of the safe manager's list.
    Grid {
        objectName: "safesCategory"
        columns: 4
        spacing: 16

        Safe { objectName: "BronzeSafe" }
        Safe { objectName: "SilverSafe" }
        Safe { objectName: "GoldSafe" }
        Safe { objectName: "DiamondSafe" }
        Safe { objectName: "LesserItemSafe" }
        Safe { objectName: "GreaterItemSafe" }
        StockTile { objectName: "LesserConsumableSafe"; Script.name: "ConsumableSafeScript" }
        StockTile { objectName: "GreaterConsumableSafe"; Script.name: "ConsumableSafeScript" }
    }

    ShopHeading { text: "YOUR SUPPLIES" }

    Grid {
        columns: 4
        spacing: 16

        Consumable { objectName: "Cash2Hours"; consumableType: 3 }
        Consumable { objectName: "Cash4Hours"; consumableType: 4 }
        Consumable { objectName: "Cash8Hours"; consumableType: 5 }
        Consumable { objectName: "PVETakebacks"; consumableType: 9 }
        Consumable { objectName: "Torches2Hours"; consumableType: 6 }
        Consumable { objectName: "Torches4Hours"; consumableType: 7 }
        Consumable { objectName: "Torches8Hours"; consumableType: 8 }
        Consumable { objectName: "Goonabolic"; consumableType: 10 }
        Consumable { objectName: "RechargeBatteries"; consumableType: 0 }
        Consumable { objectName: "GoonJailBailouts"; consumableType: 1 }
        Consumable { objectName: "BuildingResumes"; consumableType: 2 }
    }
}
