import Kit

CollectibleCard {
    Script.name: "ItemIconController"
}
