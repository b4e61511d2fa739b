import QtQuick
import ".."

InfoPopup {
    title: "CITY MISSIONS"
    picture: "icons/next-city"
    text: "Every mission that you complete fills the bar. Fill it to the end to take over the "
        + "next city."
}
