import QtQuick
import Kit

Popup {
    Script.name: "PopUpPanelScript"
    title: "DROP CHANCES"
    closeName: "closeButton"

    Paragraph { objectName: "goonName" }

    // In the shop's order.
    Grid {
        columns: 3
        spacing: 16

        SafeChance { icon: "safes/bronze"; name: "Bronze" }
        SafeChance { icon: "safes/silver"; name: "Silver" }
        SafeChance { icon: "safes/gold"; name: "Gold" }
        SafeChance { icon: "safes/diamond"; name: "Diamond" }
        SafeChance { icon: "safes/lesser-item"; name: "Lesser item" }
        SafeChance { icon: "safes/greater-item"; name: "Better item" }
    }
}
