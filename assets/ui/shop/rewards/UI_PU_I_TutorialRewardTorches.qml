GiftPopup {
    picture: "piles/torches-2"
    reward: "Torches"
    amount: "500 TORCHES"
    text: "Spend them on levels for your goons and their gear."
}
