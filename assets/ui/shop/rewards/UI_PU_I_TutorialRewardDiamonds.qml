GiftPopup {
    picture: "piles/diamonds-2"
    reward: "Diamonds"
    amount: "10 DIAMONDS"
    text: "The shop takes these, and never asks where they came from."
}
