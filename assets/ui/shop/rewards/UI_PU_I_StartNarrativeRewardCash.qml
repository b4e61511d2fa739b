GiftPopup {
    picture: "piles/cash-1"
    reward: "Cash"
    amount: "20 CASH"
    text: "Every empire starts with something from down the back of the sofa."
}
