import QtQuick
import ".."

InfoPopup {
    title: "PVE TAKEBACK"
    picture: "consumables/pve-takeback"
    text: "Takes you 5 fights back down the ladder, so that you can win their rewards all "
        + "over again."
}
