import QtQuick
import ".."

InfoPopup {
    title: "NO TORCHES YET"
    picture: "icons/hourglass"
    text: "Your crew hasn't brought in any torches yet. Come back in a few minutes."
}
