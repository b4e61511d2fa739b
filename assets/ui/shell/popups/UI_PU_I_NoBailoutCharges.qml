import QtQuick

InfoPopup {
    title: "NO BAIL-OUTS"
    picture: "consumables/bailout"
    text: "You have no bail-out to spring your goon with. The store sells them."
    confirmText: "TO THE STORE"
}
