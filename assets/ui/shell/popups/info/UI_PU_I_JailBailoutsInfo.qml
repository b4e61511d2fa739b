import QtQuick
import ".."

InfoPopup {
    title: "BAIL-OUTS"
    picture: "consumables/bailout"
    text: "Gets an arrested goon out of the cells and back to work, no questions asked."
}
