import QtQuick
import ".."

InfoPopup {
    title: "RECHARGES"
    picture: "consumables/recharge"
    text: "One battery refills all 10 of your fight charges at once. Use it in the fight "
        + "menu."
}
