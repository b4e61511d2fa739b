import QtQuick
import Kit

// Opens the information popup that `infoPopupType` names, such as "RechargesInfo".
InfoButton {
    property string infoPopupType: "MissionLevelInfo"

    Script.name: "CreateInfoPanel"
}
