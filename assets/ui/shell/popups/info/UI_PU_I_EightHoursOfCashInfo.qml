import QtQuick
import ".."

InfoPopup {
    title: "8 HOURS OF CASH"
    picture: "consumables/cash-8h"
    text: "Pays out at once what all your businesses earn in 8 hours."
}
