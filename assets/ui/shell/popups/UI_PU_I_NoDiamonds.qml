import QtQuick
import Kit

InfoPopup {
    title: "OUT OF DIAMONDS"
    picture: "piles/diamonds-3"
    text: "You don't have enough diamonds for that. The shop has plenty more."
    confirmText: "TO THE SHOP"
    confirmColor: Theme.gold
}
