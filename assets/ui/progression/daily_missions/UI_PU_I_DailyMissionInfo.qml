import QtQuick
import "../../shell/popups"

InfoPopup {
    title: "MISSION INFO"
    picture: "icons/mission"
}
