import Kit

CollectibleCard {
    Script.name: "GoonIconController"
}
