import QtQuick
import "../../shell/popups"

InfoPopup {
    title: "NO BATTERIES"
    picture: "consumables/recharge"
    text: "A recharge battery fills all ten charges at once. The store can help you out."
    confirmText: "TO THE STORE"
}
