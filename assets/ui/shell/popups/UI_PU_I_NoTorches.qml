import QtQuick
import Kit

InfoPopup {
    title: "OUT OF TORCHES"
    picture: "piles/torches-3"
    stageColor: Theme.orange
    text: "You don't have enough torches for that. Win some fights, or stock up in the shop."
    confirmText: "TO THE SHOP"
    confirmColor: Theme.gold
}
