import QtQuick
import Kit

UsePopup {
    effect: Well {
        width: 784
        height: 130

        Amount {
            anchors.centerIn: parent
            size: 60
            color: Theme.lime
            iconName: "rewardIcon"
            textName: "rewardAmountText"
        }
    }
}
