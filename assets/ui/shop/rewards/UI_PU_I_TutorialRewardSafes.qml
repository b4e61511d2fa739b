GiftPopup {
    picture: "safes/bronze"
    reward: "BronzeSafes"
    amount: "10 BRONZE SAFES"
    text: "They're in your hideout. Open all ten at once for a proper crew."
}
