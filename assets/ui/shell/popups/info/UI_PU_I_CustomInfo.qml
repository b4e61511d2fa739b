import QtQuick
import ".."

InfoPopup {
    titleName: "cityName"
    textName: "buildingName"
    picture: "avatars/story-speaker"
}
