import QtQuick
import ".."

InfoPopup {
    title: "2 HOURS OF TORCHES"
    picture: "consumables/torches-2h"
    text: "Hands over at once the torches that your crew brings in over 2 hours."
}
