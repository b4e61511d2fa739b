import QtQuick
import ".."

InfoPopup {
    title: "REPORT SENT"
    picture: "icons/report"
    text: "Thanks for letting us know. The stewards will look into it."
}
