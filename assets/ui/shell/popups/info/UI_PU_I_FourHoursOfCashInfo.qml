import QtQuick
import ".."

InfoPopup {
    title: "4 HOURS OF CASH"
    picture: "consumables/cash-4h"
    text: "Pays out at once what all your businesses earn in 4 hours."
}
