import QtQuick
import ".."

InfoPopup {
    title: "4 HOURS OF TORCHES"
    picture: "consumables/torches-4h"
    text: "Hands over at once the torches that your crew brings in over 4 hours."
}
