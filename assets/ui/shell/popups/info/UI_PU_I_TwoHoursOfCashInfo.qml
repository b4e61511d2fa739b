import QtQuick
import ".."

InfoPopup {
    title: "2 HOURS OF CASH"
    picture: "consumables/cash-2h"
    text: "Pays out at once what all your businesses earn in 2 hours."
}
