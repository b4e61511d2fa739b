import QtQuick
import ".."

InfoPopup {
    title: "GOONABOLIC"
    picture: "consumables/goonabolic"
    text: "Good for growing goons. It takes one to raise a goon's essence rank, which boosts "
        + "their stats."
}
