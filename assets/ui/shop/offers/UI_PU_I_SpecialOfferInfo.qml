import QtQuick
import Kit
import "../../shell/popups"

InfoPopup {
    // A pop-up offer has no name of its own.
    property string heading

    title: heading || "SPECIAL OFFER"
    picture: "icons/gift"
    pictureSize: 220
    stageColor: Theme.purple
    textName: "buildingName"
}
