import QtQuick
import ".."

InfoPopup {
    title: "8 HOURS OF TORCHES"
    picture: "consumables/torches-8h"
    text: "Hands over at once the torches that your crew brings in over 8 hours."
}
